<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>¡Fin de la concentración! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>¡Se acabó el descanso!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>la cuenta atrás ya está en marcha</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>la cuenta atrás ha terminado; reiníciala primero</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>la cuenta atrás no está en marcha</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>modo desconocido «%1»</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>la cuenta atrás está en marcha; páusala o reiníciala para cambiar de modo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>una sola orden cada vez: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow y --json van con --status (--json también con --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days va con --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 inicia Vantel y no va con ninguna orden</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days espera un número de días de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode espera focus, short o long, no «%1»</translation>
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
        <translation>Uso: vantel [opción]
Un temporizador de concentración en la bandeja del sistema. Sin opción, inicia Vantel,
o abre o cierra el panel del Vantel que ya está en ejecución.

Opciones para el Vantel en ejecución:
  --toggle                  abrir el panel, o cerrarlo si está abierto
  --show                    abrir el panel
  --hide                    cerrar el panel
  --start                   iniciar o reanudar la cuenta atrás
  --pause                   pausar la cuenta atrás
  --reset                   devolver la cuenta atrás a la duración de su modo
  --mode focus|short|long   cambiar de modo (no mientras corre la cuenta atrás)
  --status                  mostrar una vez el título de la bandeja: 24:13, 25:00, ¡Listo! 🍅
  --status --follow         mostrarlo de nuevo en cada cambio, hasta que Vantel termine
  --status --json           mostrar modo, fase, segundos restantes, la duración de la
                            sesión en segundos y título en JSON, un objeto por línea
                            (también con --follow)

La duración de las sesiones, cómo sigue una a otra y el volumen de la campana se
eligen en los ajustes del panel (su engranaje).

Opciones que leen el registro de concentración, esté Vantel en ejecución o no:
  --stats                   mostrar las sesiones de hoy, los últimos 7 días, una línea
                            cada uno, y su total
  --stats --days N          lo mismo para los últimos N días (de 1 a 3660)
  --stats --json            lo mismo como un único objeto JSON

  -h, --help                mostrar esta ayuda
  -v, --version             mostrar la versión
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Registro de concentración</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>Esta semana: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Lo más trabajado</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>The button that hides the panel.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Hide (Esc)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Este escritorio no muestra bandeja: para tener un icono, añade una a tu panel o activa la extensión AppIndicator de GNOME.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>COMPLETADAS</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Hecho por los desarrolladores de Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: no se pueden escuchar los inicios posteriores: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: no se puede iniciar la biblioteca de la aplicación: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>¡Fin de la concentración! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>¡Se acabó el descanso!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Aún no hay citas</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Cita anterior</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>No hay cita anterior</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Cita siguiente</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>No hay cita siguiente</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Descanso corto</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Descanso largo</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Pasar a la siguiente sesión</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Descanso largo tras</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>focos</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Iniciar sola la siguiente sesión</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>Vantel no responde</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: no se puede bloquear el inicio de esta sesión; se inicia sin bloqueo</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>Vantel no está en ejecución</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>Último %n día: %1</numerusform>
            <numerusform>Últimos %n días: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Completar tarea</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Mover tarea</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>TAREAS</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Nueva tarea…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Aún no hay tareas</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Añadir tarea</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>¡LISTO!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>DESCANSO CORTO</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>DESCANSO LARGO</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>ENFOQUE</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Unavailable while the timer runs</source>
        <translation>No disponible mientras corre el temporizador</translation>
    </message>
    <message>
        <source>%1m Focus</source>
        <extracomment>A mode pill: 25 minutes of focus. Keep it short, three pills share one line.</extracomment>
        <translation>Foco %1m</translation>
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
            <numerusform>%1 de %n sesión de enfoque antes del descanso largo</numerusform>
            <numerusform>%1 de %n sesiones de enfoque antes del descanso largo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Abrir Vantel</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Salir de Vantel</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>¡Listo! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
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
