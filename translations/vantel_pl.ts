<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Koniec czasu skupienia! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Koniec przerwy!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>odliczanie już trwa</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>odliczanie się skończyło; najpierw je zresetuj</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>odliczanie nie trwa</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>nieznany tryb „%1”</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>odliczanie trwa; wstrzymaj je lub zresetuj, aby zmienić tryb</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>jedno polecenie naraz: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow i --json działają z --status (--json także z --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days działa z --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 uruchamia Vantel i nie działa z żadnym poleceniem</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days przyjmuje liczbę dni od 1 do %1, nie „%2”</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode przyjmuje focus, short lub long, nie „%1”</translation>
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
        <translation>Użycie: vantel [opcja]
Minutnik skupienia w zasobniku systemowym. Bez opcji uruchamia Vantel albo otwiera lub
zamyka panel już działającego Vantel.

Opcje dla działającego Vantel:
  --toggle                  otwórz panel lub zamknij go, gdy jest otwarty
  --show                    otwórz panel
  --hide                    zamknij panel
  --start                   rozpocznij lub wznów odliczanie
  --pause                   wstrzymaj odliczanie
  --reset                   przywróć pełną długość odliczania w danym trybie
  --mode focus|short|long   zmień tryb (nie w trakcie odliczania)
  --status                  wypisz raz tytuł z zasobnika: 24:13, 25:00, Gotowe! 🍅
  --status --follow         wypisuj go przy każdej zmianie, aż Vantel się zakończy
  --status --json           wypisz tryb, fazę, pozostałe sekundy, długość sesji
                            w sekundach i tytuł jako JSON, jeden obiekt na wiersz
                            (także z --follow)

Długość sesji, sposób przechodzenia od jednej do następnej i głośność dzwonka
wybiera się w ustawieniach panelu (jego koło zębate).

Opcje czytające dziennik skupienia, niezależnie od tego, czy Vantel działa:
  --stats                   wypisz dzisiejsze sesje, ostatnie 7 dni po jednym wierszu
                            i ich sumę
  --stats --days N          to samo dla ostatnich N dni (od 1 do 3660)
  --stats --json            to samo jako jeden obiekt JSON

  -h, --help                pokaż tę pomoc
  -v, --version             pokaż wersję
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Dziś: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Dziennik skupienia</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>Ten tydzień: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Najczęstsze zadania</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <extracomment>Hours and minutes of focus, short: &quot;2 h&quot;, &quot;1 h 15 m&quot;.</extracomment>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 godz. %2 min</translation>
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
        <translation>Jasny motyw</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Ciemny motyw</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Ten pulpit nie pokazuje zasobnika: aby mieć ikonę, dodaj go do panelu lub włącz rozszerzenie AppIndicator w GNOME.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>UKOŃCZONE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Stworzone przez twórców Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: nie można nasłuchiwać kolejnych uruchomień: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: nie można uruchomić biblioteki aplikacji: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Koniec czasu skupienia! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Koniec przerwy!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Brak cytatów</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Starszy cytat</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>Brak starszego cytatu</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Nowszy cytat</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>Brak nowszego cytatu</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Długość skupienia</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Długość krótkiej przerwy</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Długość długiej przerwy</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Przejdź do następnej sesji</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Długa przerwa po</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>sesjach</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Rozpocznij następną sesję samoczynnie</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>Vantel nie odpowiada</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: nie można zablokować uruchomienia tej sesji; uruchamianie bez blokady</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel nie jest uruchomiony</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Dziś: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>Ostatni %n dzień: %1</numerusform>
            <numerusform>Ostatnie %n dni: %1</numerusform>
            <numerusform>Ostatnie %n dni: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Ukończ zadanie</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Przenieś zadanie</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>ZADANIA</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Nowe zadanie…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Brak zadań</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Dodaj zadanie</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>GOTOWE!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>KRÓTKA PRZERWA</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>DŁUGA PRZERWA</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>SKUPIENIE</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>Niedostępne, gdy minutnik działa</translation>
    </message>
    <message>
        <source>%1m Focus</source>
        <extracomment>A mode pill: 25 minutes of focus. Keep it short, three pills share one line.</extracomment>
        <translation>Fokus %1m</translation>
    </message>
    <message>
        <source>%1m Break</source>
        <extracomment>A mode pill: a break of 5 minutes. Keep it short.
----------
A mode pill: a break of 15 minutes. Keep it short.</extracomment>
        <translation>Przerwa %1m</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>The marks under the mode pills: the focus sessions of one cycle, for screen readers.</extracomment>
        <translation>Cykl</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n focus sessions before the long break</source>
        <extracomment>%1: focus sessions done; %n: the cycle&apos;s length in focus sessions.</extracomment>
        <translation>
            <numerusform>%1 z %n sesji skupienia przed długą przerwą</numerusform>
            <numerusform>%1 z %n sesji skupienia przed długą przerwą</numerusform>
            <numerusform>%1 z %n sesji skupienia przed długą przerwą</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Otwórz Vantel</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Zakończ Vantel</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>Gotowe! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
</context>
</TS>
