<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Tempo di concentrazione finito! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Pausa finita!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>il conto alla rovescia è già in corso</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>il conto alla rovescia è terminato; azzeralo prima</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>il conto alla rovescia non è in corso</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>modalità sconosciuta «%1»</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>il conto alla rovescia è in corso; mettilo in pausa o azzeralo per cambiare modalità</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>un comando alla volta: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow e --json vanno con --status (--json anche con --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days va con --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 avvia Vantel e non va con nessun comando</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days vuole un numero di giorni da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode vuole focus, short o long, non «%1»</translation>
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
        <translation>Uso: vantel [opzione]
Un timer per la concentrazione nell&apos;area di notifica. Senza opzioni avvia Vantel, oppure
apre o chiude il pannello del Vantel già in esecuzione.

Opzioni per il Vantel in esecuzione:
  --toggle                  apre il pannello, o lo chiude se è aperto
  --show                    apre il pannello
  --hide                    chiude il pannello
  --start                   avvia o riprende il conto alla rovescia
  --pause                   mette in pausa il conto alla rovescia
  --reset                   riporta il conto alla rovescia alla durata della modalità
  --mode focus|short|long   cambia modalità (non durante il conto alla rovescia)
  --status                  stampa una volta il titolo dell&apos;icona: 24:13, 25:00, Finito! 🍅
  --status --follow         lo stampa di nuovo a ogni cambiamento, finché Vantel termina
  --status --json           stampa modalità, fase, secondi rimasti, la durata della
                            sessione in secondi e titolo in JSON, un oggetto per riga
                            (anche con --follow)

La durata delle sessioni, come l&apos;una porta all&apos;altra e il volume della campanella si
scelgono nelle impostazioni del pannello (il suo ingranaggio).

Opzioni che leggono il registro della concentrazione, con o senza Vantel in esecuzione:
  --stats                   stampa le sessioni di oggi, gli ultimi 7 giorni una riga
                            ciascuno e il totale
  --stats --days N          lo stesso per gli ultimi N giorni (da 1 a 3660)
  --stats --json            lo stesso come un unico oggetto JSON

  -h, --help                mostra questo aiuto
  -v, --version             mostra la versione
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Oggi: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Registro della concentrazione</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>Questa settimana: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Le più lavorate</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 h %2 min</translation>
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
        <translation>Tema chiaro</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Questo desktop non mostra un&apos;area di notifica: per avere un&apos;icona, aggiungila al pannello o attiva l&apos;estensione AppIndicator di GNOME.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>COMPLETATE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Realizzato dagli sviluppatori di Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: impossibile ascoltare gli avvii successivi: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: impossibile avviare la libreria dell&apos;applicazione: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Tempo di concentrazione finito! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Pausa finita!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Ancora nessuna citazione</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Citazione precedente</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>Nessuna citazione precedente</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Citazione successiva</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>Nessuna citazione successiva</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Durata della pausa breve</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Durata della pausa lunga</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Passa alla sessione successiva</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Pausa lunga dopo</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>focus</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Avvia da sola la sessione successiva</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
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
        <translation>Vantel non risponde</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: impossibile bloccare l&apos;avvio di questa sessione; avvio senza blocco</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel non è in esecuzione</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Oggi: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>Ultimo %n giorno: %1</numerusform>
            <numerusform>Ultimi %n giorni: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Completa attività</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Sposta attività</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>ATTIVITÀ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Nuova attività…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Ancora nessuna attività</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Aggiungi attività</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>FINITO!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>PAUSA BREVE</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>PAUSA LUNGA</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>FOCUS</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>Non disponibile mentre il timer è in corso</translation>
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
        <translation>Pausa %1m</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>The marks under the mode pills: the focus sessions of one cycle, for screen readers.</extracomment>
        <translation>Ciclo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n focus sessions before the long break</source>
        <extracomment>%1: focus sessions done; %n: the cycle&apos;s length in focus sessions.</extracomment>
        <translation>
            <numerusform>%1 di %n sessione di concentrazione prima della pausa lunga</numerusform>
            <numerusform>%1 di %n sessioni di concentrazione prima della pausa lunga</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Apri Vantel</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Esci da Vantel</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>Finito! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
</context>
</TS>
