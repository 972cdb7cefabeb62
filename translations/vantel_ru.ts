<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Время фокуса вышло! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Перерыв окончен!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>отсчёт уже идёт</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>отсчёт закончился; сначала сбросьте его</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>отсчёт не идёт</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>неизвестный режим «%1»</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>идёт отсчёт; приостановите или сбросьте его, чтобы сменить режим</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>только одна команда за раз: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow и --json используются с --status (--json также с --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days используется с --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 запускает Vantel и не используется с командами</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days принимает число дней от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode принимает focus, short или long, а не «%1»</translation>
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
        <translation>Использование: vantel [параметр]
Таймер фокуса в системном лотке. Без параметров запускает Vantel либо открывает или
закрывает панель уже запущенного Vantel.

Параметры для запущенного Vantel:
  --toggle                  открыть панель или закрыть её, если она открыта
  --show                    открыть панель
  --hide                    закрыть панель
  --start                   запустить или продолжить отсчёт
  --pause                   приостановить отсчёт
  --reset                   вернуть отсчёт к полной длительности режима
  --mode focus|short|long   сменить режим (не во время отсчёта)
  --status                  вывести заголовок значка один раз: 24:13, 25:00, Готово! 🍅
  --status --follow         выводить его при каждом изменении, пока Vantel работает
  --status --json           вывести режим, фазу, оставшиеся секунды, длительность
                            сеанса в секундах и заголовок в JSON, по объекту на строку
                            (также с --follow)

Длительность сеансов, переход от одного к другому и громкость колокольчика
выбираются в настройках панели (шестерёнка).

Параметры, читающие журнал фокуса, запущен Vantel или нет:
  --stats                   вывести сегодняшние сеансы фокуса, последние 7 дней по
                            строке на день и их итог
  --stats --days N          то же за последние N дней (от 1 до 3660)
  --stats --json            то же одним объектом JSON

  -h, --help                показать эту справку
  -v, --version             показать версию
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Сегодня: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Журнал фокуса</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>За неделю: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Чаще всего</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
            <numerusform>%n × 🍅</numerusform>
            <numerusform>%n × 🍅</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FocusTime</name>
    <message>
        <source>%1 m</source>
        <extracomment>Minutes of focus, short: &quot;45 m&quot;.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>Hours and minutes of focus, short: &quot;2 h&quot;, &quot;1 h 15 m&quot;.</extracomment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>%n × 🍅 · %1</source>
        <extracomment>Focus sessions and their time: &quot;3 × 🍅 · 1 h 15 m&quot;.</extracomment>
        <translation>
            <numerusform>%n × 🍅 · %1</numerusform>
            <numerusform>%n × 🍅 · %1</numerusform>
            <numerusform>%n × 🍅 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Light mode</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Этот рабочий стол не показывает системный лоток: чтобы появился значок, добавьте лоток на панель или включите расширение AppIndicator в GNOME.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>MMM d</source>
        <extracomment>The day a task was completed, in QLocale&apos;s date format of the language: &quot;Jun 5&quot;, &quot;5. Juni&quot;.</extracomment>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>COMPLETED</source>
        <extracomment>The heading of the completed tasks&apos; list, in capitals where the language has them.</extracomment>
        <translation>ВЫПОЛНЕНО</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Создано разработчиками Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: не удаётся ожидать последующие запуски: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: не удаётся запустить библиотеку приложения: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Время фокуса вышло! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Перерыв окончен!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Цитат пока нет</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Предыдущая цитата</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>Предыдущей цитаты нет</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Следующая цитата</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>Следующей цитаты нет</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Длительность фокуса</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>мин</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Короткий перерыв</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Длинный перерыв</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Переходить к следующему сеансу</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Длинный перерыв после</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>фокус.</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Запускать следующий сеанс сам</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>Vantel не отвечает</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: не удаётся заблокировать запуск в этом сеансе; запуск без блокировки</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel не запущен</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>За %n день: %1</numerusform>
            <numerusform>За %n дня: %1</numerusform>
            <numerusform>За %n дней: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Выполнить задачу</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Переместить задачу</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>ЗАДАЧИ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Новая задача…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Задач пока нет</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Добавить задачу</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>ГОТОВО!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>КОРОТКИЙ ПЕРЕРЫВ</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>ДЛИННЫЙ ПЕРЕРЫВ</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>ФОКУС</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>Недоступно, пока идёт таймер</translation>
    </message>
    <message>
        <source>%1m Focus</source>
        <extracomment>A mode pill: 25 minutes of focus. Keep it short, three pills share one line.</extracomment>
        <translation>Фокус %1м</translation>
    </message>
    <message>
        <source>%1m Break</source>
        <extracomment>A mode pill: a break of 5 minutes. Keep it short.
----------
A mode pill: a break of 15 minutes. Keep it short.</extracomment>
        <translation>Отдых %1м</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>The marks under the mode pills: the focus sessions of one cycle, for screen readers.</extracomment>
        <translation>Цикл</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n focus sessions before the long break</source>
        <extracomment>%1: focus sessions done; %n: the cycle&apos;s length in focus sessions.</extracomment>
        <translation>
            <numerusform>%1 из %n сессии фокуса до длинного перерыва</numerusform>
            <numerusform>%1 из %n сессий фокуса до длинного перерыва</numerusform>
            <numerusform>%1 из %n сессий фокуса до длинного перерыва</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Открыть Vantel</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Выйти из Vantel</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>Готово! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
</context>
</TS>
