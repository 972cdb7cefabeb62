<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AlarmBanner</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Acabou o tempo de foco! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Acabou a pausa!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>the countdown is already running</source>
        <translation>a contagem regressiva já está rodando</translation>
    </message>
    <message>
        <source>the countdown has ended; reset it first</source>
        <translation>a contagem regressiva terminou; reinicie-a primeiro</translation>
    </message>
    <message>
        <source>the countdown is not running</source>
        <translation>a contagem regressiva não está rodando</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;</source>
        <translation>modo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the countdown is running; pause or reset it to change the mode</source>
        <translation>a contagem regressiva está rodando; pause ou reinicie para mudar o modo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>one command at a time: --%1</source>
        <translation>um comando por vez: --%1</translation>
    </message>
    <message>
        <source>--follow and --json go with --status (--json also with --stats)</source>
        <translation>--follow e --json vão com --status (--json também com --stats)</translation>
    </message>
    <message>
        <source>--days goes with --stats</source>
        <translation>--days vai com --stats</translation>
    </message>
    <message>
        <source>-%1 starts Vantel and goes with no command</source>
        <translation>-%1 inicia o Vantel e não vai com nenhum comando</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days aceita um número de dias de 1 a %1, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--mode takes focus, short or long, not &apos;%1&apos;</source>
        <translation>--mode aceita focus, short ou long, não &quot;%1&quot;</translation>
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
        <translation>Uso: vantel [opção]
Um timer de foco na bandeja do sistema. Sem opção, inicia o Vantel, ou abre ou fecha
o painel do Vantel que já está em execução.

Opções para o Vantel em execução:
  --toggle                  abrir o painel, ou fechá-lo se estiver aberto
  --show                    abrir o painel
  --hide                    fechar o painel
  --start                   iniciar ou retomar a contagem regressiva
  --pause                   pausar a contagem regressiva
  --reset                   voltar a contagem à duração completa do seu modo
  --mode focus|short|long   mudar o modo (não enquanto a contagem roda)
  --status                  mostrar uma vez o título da bandeja: 24:13, 25:00, Concluído! 🍅
  --status --follow         mostrá-lo de novo a cada mudança, até o Vantel fechar
  --status --json           mostrar modo, fase, segundos restantes, a duração da sessão
                            em segundos e título em JSON, um objeto por linha (também
                            com --follow)

A duração das sessões, como uma leva à próxima e o volume do sino são escolhidos
nas configurações do painel (a engrenagem).

Opções que leem o histórico de foco, com ou sem o Vantel em execução:
  --stats                   mostrar as sessões de foco de hoje, os últimos 7 dias, uma
                            linha cada, e o total
  --stats --days N          o mesmo para os últimos N dias (de 1 a 3660)
  --stats --json            o mesmo como um único objeto JSON

  -h, --help                mostrar esta ajuda
  -v, --version             mostrar a versão
</translation>
    </message>
</context>
<context>
    <name>FocusRecord</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoje: %1</translation>
    </message>
</context>
<context>
    <name>FocusRecordCard</name>
    <message>
        <source>Focus record</source>
        <translation>Histórico de foco</translation>
    </message>
    <message>
        <source>This week: %1</source>
        <translation>Esta semana: %1</translation>
    </message>
    <message>
        <source>Worked on most</source>
        <translation>Mais trabalhadas</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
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
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The button that opens the information card.</extracomment>
        <translation>Sobre</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This desktop shows no tray: for a tray icon, add one to your panel or turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Este desktop não mostra bandeja: para ter um ícone, adicione uma ao seu painel ou ative a extensão AppIndicator do GNOME.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>MMM d</source>
        <extracomment>The day a task was completed, in QLocale&apos;s date format of the language: &quot;Jun 5&quot;, &quot;5. Juni&quot;.</extracomment>
        <translation>d &apos;de&apos; MMM</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>COMPLETED</source>
        <extracomment>The heading of the completed tasks&apos; list, in capitals where the language has them.</extracomment>
        <translation>CONCLUÍDAS</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Deletes one completed task from the history.</extracomment>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>InformationCard</name>
    <message>
        <source>Made by the Vantel developers</source>
        <translation>Feito pelos desenvolvedores do Vantel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>vantel: cannot listen for later starts: %1
</source>
        <translation>vantel: não é possível escutar as próximas inicializações: %1
</translation>
    </message>
    <message>
        <source>vantel: cannot start the app library: %1
</source>
        <translation>vantel: não é possível iniciar a biblioteca do aplicativo: %1
</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Focus time&apos;s up! 🍅</source>
        <translation>Acabou o tempo de foco! 🍅</translation>
    </message>
    <message>
        <source>Break over!</source>
        <translation>Acabou a pausa!</translation>
    </message>
</context>
<context>
    <name>QuotesSection</name>
    <message>
        <source>No quotes yet</source>
        <translation>Nenhuma citação ainda</translation>
    </message>
    <message>
        <source>Older quote</source>
        <translation>Citação anterior</translation>
    </message>
    <message>
        <source>No older quote</source>
        <translation>Nenhuma citação anterior</translation>
    </message>
    <message>
        <source>Newer quote</source>
        <translation>Próxima citação</translation>
    </message>
    <message>
        <source>No newer quote</source>
        <translation>Nenhuma próxima citação</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Duração do foco</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after a session length field.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Short break length</source>
        <translation>Duração da pausa curta</translation>
    </message>
    <message>
        <source>Long break length</source>
        <translation>Duração da pausa longa</translation>
    </message>
    <message>
        <source>Move to the next session</source>
        <translation>Passar para a próxima sessão</translation>
    </message>
    <message>
        <source>Long break after</source>
        <translation>Pausa longa após</translation>
    </message>
    <message>
        <source>focus</source>
        <extracomment>After the field &quot;Long break after&quot;: a number of focus sessions, short.</extracomment>
        <translation>focos</translation>
    </message>
    <message>
        <source>Start the next session by itself</source>
        <translation>Iniciar a próxima sessão sozinha</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Bell volume</source>
        <translation>Volume do sino</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Vantel is not answering</source>
        <translation>O Vantel não está respondendo</translation>
    </message>
    <message>
        <source>vantel: cannot lock this session&apos;s start; starting without the lock</source>
        <translation>vantel: não é possível travar a inicialização desta sessão; iniciando sem a trava</translation>
    </message>
    <message>
        <source>Vantel is not running</source>
        <translation>O Vantel não está em execução</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoje: %1</translation>
    </message>
    <message>
        <source>ddd MMM dd</source>
        <extracomment>A day of `vantel --stats`, in QLocale&apos;s date format of the language: &quot;Fri Jan 01&quot;.</extracomment>
        <translation>ddd dd &apos;de&apos; MMM</translation>
    </message>
    <message numerus="yes">
        <source>Last %n days: %1</source>
        <translation>
            <numerusform>Último %n dia: %1</numerusform>
            <numerusform>Últimos %n dias: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaskRow</name>
    <message>
        <source>Complete task</source>
        <translation>Concluir tarefa</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Reorder task</source>
        <translation>Mover tarefa</translation>
    </message>
</context>
<context>
    <name>TasksSection</name>
    <message>
        <source>TASKS</source>
        <extracomment>The heading of the task list, in capitals where the language has them.</extracomment>
        <translation>TAREFAS</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tooltip and the key that does the same: &quot;Start (Space)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>New task…</source>
        <translation>Nova tarefa…</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed task to the list.</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No tasks yet</source>
        <translation>Nenhuma tarefa ainda</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Add task</source>
        <translation>Adicionar tarefa</translation>
    </message>
</context>
<context>
    <name>TimerSection</name>
    <message>
        <source>DONE!</source>
        <translation>CONCLUÍDO!</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>PAUSA CURTA</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>PAUSA LONGA</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <extracomment>The timer&apos;s mode above the countdown, in capitals where the language has them.</extracomment>
        <translation>FOCO</translation>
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
        <translation>Indisponível enquanto o timer roda</translation>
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
            <numerusform>%1 de %n sessão de foco antes da pausa longa</numerusform>
            <numerusform>%1 de %n sessões de foco antes da pausa longa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open Vantel</source>
        <translation>Abrir o Vantel</translation>
    </message>
    <message>
        <source>Quit Vantel</source>
        <translation>Sair do Vantel</translation>
    </message>
</context>
<context>
    <name>TrayTitle</name>
    <message>
        <source>Done! 🍅</source>
        <extracomment>The tray&apos;s title once a countdown has ended.</extracomment>
        <translation>Concluído! 🍅</translation>
    </message>
</context>
<context>
    <name>UnsavedNotice</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
</context>
<context>
    <name>VantelPanel</name>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
</context>
</TS>
