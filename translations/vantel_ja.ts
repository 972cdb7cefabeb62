<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>集中時間が終わりました！🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>休憩終了！</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>カウントダウンはすでに動いています</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>カウントダウンは終了しています。先にリセットしてください</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>カウントダウンは動いていません</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>不明なモード「%1」</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>カウントダウン中です。モードを切り替えるには一時停止かリセットをしてください</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>コマンドは一度に一つだけです: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow と --json は --status と一緒に使います（--json は --stats とも使えます）</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days は --stats と一緒に使います</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 は Vantel を起動するもので、コマンドとは一緒に使えません</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days には 1 から %1 までの日数を指定します（「%2」は使えません）</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode には focus、short、long のいずれかを指定します（「%1」は使えません）</translation>
    </message>
    <message>
        <source>Usage: vantel [option]
A focus timer in the system tray. Without an option, starts Vantel, or opens or closes
the panel of the Vantel that already runs.

Options for the running Vantel:
  --toggle                  open the panel, or close it when it is open
  --show                    open the panel
  --hide                    close the panel
  --start                   start or resume the countdown
  --pause                   pause the countdown
  --reset                   reset the countdown to its mode&apos;s full length
  --mode focus|short|long   switch the mode (not while the countdown runs)
  --status                  print the tray title once: 24:13, 25:00, Done! 🍅
  --status --follow         print it again at every change, until Vantel quits
  --status --json           print mode, phase, seconds left, the session&apos;s length in
                            seconds and title as JSON, one object per line (also with
                            --follow)

The lengths of the sessions, how one leads to the next and the bell&apos;s volume are
chosen in the panel&apos;s settings (its gear).

Options that read the focus record, whether or not Vantel runs:
  --stats                   print today&apos;s focus sessions, the last 7 days one line
                            each and their total
  --stats --days N          the same for the last N days (1 to 3660)
  --stats --json            the same as one JSON object

  -h, --help                show this help
  -v, --version             show the version
</source>
        <translation>使い方: vantel [オプション]
システムトレイの集中タイマーです。オプションなしでは Vantel を起動するか、
すでに動いている Vantel のパネルを開閉します。

動作中の Vantel へのオプション:
  --toggle                  パネルを開く（開いていれば閉じる）
  --show                    パネルを開く
  --hide                    パネルを閉じる
  --start                   カウントダウンを開始または再開する
  --pause                   カウントダウンを一時停止する
  --reset                   カウントダウンをモードの長さに戻す
  --mode focus|short|long   モードを切り替える（カウントダウン中は不可）
  --status                  トレイのタイトルを一度表示する: 24:13、25:00、完了！🍅
  --status --follow         変わるたびに表示し直す（Vantel が終わるまで）
  --status --json           モード、段階、残り秒数、セッションの長さ（秒）、タイトルを
                            JSON で表示する（1 行に 1 オブジェクト、--follow とも使える）

各セッションの長さ、次のセッションへの進み方、ベルの音量は、
パネルの設定（歯車）で選びます。

集中の記録を読むオプション（Vantel が動いていなくても使える）:
  --stats                   今日の集中回数、過去 7 日間を 1 日 1 行、その合計を表示する
  --stats --days N          同じものを過去 N 日間について表示する（1〜3660）
  --stats --json            同じものを一つの JSON オブジェクトで表示する

  -h, --help                このヘルプを表示する
  -v, --version             バージョンを表示する
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>今日: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>集中の記録</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>今週: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>よく取り組んだタスク</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s bar in the focus record: &quot;Mon: 50 minutes&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n × 🍅</source>
        <extracomment>Focus sessions of one task: &quot;3 × 🍅&quot;.</extracomment>
        <translation>
            <numerusform>%n × 🍅</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FocusTime</name>
    <message>
        <source>%1 m</source>
        <extracomment>Minutes of focus, short: &quot;45 m&quot;.</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>Hours and minutes of focus, short: &quot;2 h&quot;, &quot;1 h 15 m&quot;.</extracomment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1時間%2分</translation>
    </message>
    <message numerus="yes">
        <source>%n × 🍅 · %1</source>
        <extracomment>Focus sessions and their time: &quot;3 × 🍅 · 1 h 15 m&quot;.</extracomment>
        <translation>
            <numerusform>%n × 🍅 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Light mode</source>
        <translation>ライトモード</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>隠す</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>このデスクトップにはトレイがありません。トレイアイコンを使うには、パネルにトレイを追加するか、GNOME の AppIndicator 拡張を有効にしてください。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>MMM d</source>
        <extracomment>The day a task was completed, in QLocale&apos;s date format of the language: &quot;Jun 5&quot;, &quot;5. Juni&quot;.</extracomment>
        <translation>M月d日</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>COMPLETED</source>
        <extracomment>The heading of the completed tasks&apos; list, in capitals where the language has them.</extracomment>
        <translation>完了済み</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Vantel 開発者による制作</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: 以降の起動を待ち受けられません: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: アプリのライブラリを起動できません: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>集中時間が終わりました！🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>休憩終了！</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>名言はまだありません</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>前の名言</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>前の名言はありません</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>次の名言</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>次の名言はありません</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>集中の長さ</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>短い休憩の長さ</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>長い休憩の長さ</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>次のセッションへ進む</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>長い休憩までの回数</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>回</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>次のセッションを自動で開始</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>ベルの音量</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>Vantel が応答しません</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: このセッションの起動をロックできません。ロックなしで起動します</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel は起動していません</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>今日: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>MM月dd日 (ddd)</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>過去 %n 日間: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>タスクを完了</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>タスクを並べ替え</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>タスク</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>新しいタスク…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>タスクはまだありません</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>タスクを追加</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>完了！</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>短い休憩</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>長い休憩</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>集中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>タイマーの動作中は使えません</translation>
    </message>
    <message>
        <source>%1m Focus</source>
        <extracomment>A mode pill: 25 minutes of focus. Keep it short, three pills share one line.</extracomment>
        <translation>集中 %1分</translation>
    </message>
    <message>
        <source>%1m Break</source>
        <extracomment>A mode pill: a break of 5 minutes. Keep it short.
----------
A mode pill: a break of 15 minutes. Keep it short.</extracomment>
        <translation>休憩 %1分</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>The marks under the mode pills: the focus sessions of one cycle, for screen readers.</extracomment>
        <translation>サイクル</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n focus sessions before the long break</source>
        <extracomment>%1: focus sessions done; %n: the cycle&apos;s length in focus sessions.</extracomment>
        <translation>
            <numerusform>長い休憩まで %n 回中 %1 回の集中セッション</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Vantel を開く</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Vantel を終了</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>完了！🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
</context>
</TS>
