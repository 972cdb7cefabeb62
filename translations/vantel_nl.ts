<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Focustijd voorbij! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Pauze voorbij!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>het aftellen loopt al</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>het aftellen is afgelopen; zet het eerst terug</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>het aftellen loopt niet</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>onbekende modus ‘%1’</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>het aftellen loopt; pauzeer het of zet het terug om van modus te wisselen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>één opdracht tegelijk: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow en --json horen bij --status (--json ook bij --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days hoort bij --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 start Vantel en hoort bij geen enkele opdracht</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days verwacht een aantal dagen van 1 tot %1, niet ‘%2’</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode verwacht focus, short of long, niet ‘%1’</translation>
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
        <translation>Gebruik: vantel [optie]
Een focustimer in het systeemvak. Zonder optie start Vantel, of opent of sluit het
paneel van de Vantel die al draait.

Opties voor de draaiende Vantel:
  --toggle                  het paneel openen, of sluiten als het open is
  --show                    het paneel openen
  --hide                    het paneel sluiten
  --start                   het aftellen starten of hervatten
  --pause                   het aftellen pauzeren
  --reset                   het aftellen terugzetten op de volle lengte van zijn modus
  --mode focus|short|long   van modus wisselen (niet zolang het aftellen loopt)
  --status                  de titel in het systeemvak eenmaal tonen: 24:13, 25:00, Klaar! 🍅
  --status --follow         hem bij elke wijziging opnieuw tonen, tot Vantel stopt
  --status --json           modus, fase, resterende seconden, de lengte van de sessie in
                            seconden en titel als JSON tonen, één object per regel (ook
                            met --follow)

De lengte van de sessies, hoe de ene op de andere volgt en het volume van de bel kies
je in de instellingen van het paneel (het tandwiel).

Opties die het focusoverzicht lezen, of Vantel nu draait of niet:
  --stats                   de focussessies van vandaag tonen, de laatste 7 dagen elk
                            op een regel, en hun totaal
  --stats --days N          hetzelfde voor de laatste N dagen (1 tot 3660)
  --stats --json            hetzelfde als één JSON-object

  -h, --help                deze hulp tonen
  -v, --version             de versie tonen
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Vandaag: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Focusoverzicht</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>Deze week: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Meest aan gewerkt</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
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
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n × 🍅 · %1</source>
        <extracomment>Focus sessions and their time: &quot;3 × 🍅 · 1 h 15 m&quot;.</extracomment>
        <translation>
            <numerusform>%n × 🍅 · %1</numerusform>
            <numerusform>%n × 🍅 · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Light mode</source>
        <translation>Licht thema</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Donker thema</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Dit bureaublad toont geen systeemvak: voeg er een toe aan je paneel of zet de GNOME-extensie AppIndicator aan voor een pictogram.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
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
        <translation>AFGEROND</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Gemaakt door de ontwikkelaars van Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: kan niet luisteren naar latere starts: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: kan de app-bibliotheek niet starten: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Focustijd voorbij! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Pauze voorbij!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Nog geen citaten</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Ouder citaat</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>Geen ouder citaat</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Nieuwer citaat</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>Geen nieuwer citaat</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Focusduur</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Duur korte pauze</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Duur lange pauze</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Naar de volgende sessie</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Lange pauze na</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>focus</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Volgende sessie vanzelf starten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>Vantel antwoordt niet</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: kan de start van deze sessie niet vergrendelen; start zonder vergrendeling</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel draait niet</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Vandaag: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>Laatste %n dag: %1</numerusform>
            <numerusform>Laatste %n dagen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Taak afronden</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Taak verplaatsen</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>TAKEN</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Nieuwe taak…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Nog geen taken</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Taak toevoegen</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>KLAAR!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>KORTE PAUZE</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>LANGE PAUZE</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>FOCUS</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>Niet beschikbaar zolang de timer loopt</translation>
    </message>
    <message>
        <source>%1m Focus</source>
        <extracomment>A mode pill: 25 minutes of focus. Keep it short, three pills share one line.</extracomment>
        <translation>Focus %1m</translation>
    </message>
    <message>
        <source>%1m Break</source>
        <extracomment>A mode pill: a break of 5 minutes. Keep it short.
----------
A mode pill: a break of 15 minutes. Keep it short.</extracomment>
        <translation>Pauze %1m</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>The marks under the mode pills: the focus sessions of one cycle, for screen readers.</extracomment>
        <translation>Cyclus</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n focus sessions before the long break</source>
        <extracomment>%1: focus sessions done; %n: the cycle&apos;s length in focus sessions.</extracomment>
        <translation>
            <numerusform>%1 van %n focussessie voor de lange pauze</numerusform>
            <numerusform>%1 van %n focussessies voor de lange pauze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Vantel openen</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Vantel afsluiten</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>Klaar! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
</context>
</TS>
