/*
 * Feeds argument lists to parseCommandLine and compares the CommandLine that comes back; no
 * process is started and no socket is opened. The three tests are split by outcome: lists that
 * yield a request (kind Start or Command), lists answered at once with a text and an exit code
 * (kind Answer), and lists that ask for statistics (kind Stats). Each test runs once per row of
 * its _data function and fetches the columns by the names declared there. The program name is put
 * in front of each list, as it would stand in argv.
 */
#include "command_line.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The program's options: which request each sends, and what is answered without any Vantel.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows of requests() by the _data suffix, so the two names have to change
    // together.
    void requests_data();
    void requests();
    void answeredAtOnce_data();
    void answeredAtOnce();
    void stats_data();
    void stats();
};

void TestCommandLine::requests_data() {
    QTest::addColumn<QStringList>("arguments");
    // True expects Kind::Start, false Kind::Command. Both kinds carry a request: a bare start and
    // --toggle both send "toggle", and the kind alone tells them apart.
    QTest::addColumn<bool>("startsVantel");
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("bare") << QStringList{} << true << QByteArray("toggle");
    QTest::newRow("restarted by the session manager")
        << QStringList{"-session", "1a2b"} << true << QByteArray("toggle");
    // -platform and -style take a value and -reverse takes none. A parser that skipped one
    // argument after each of them would swallow -style and trip over "fusion".
    QTest::newRow("Qt's own options") << QStringList{"-platform", "xcb", "-reverse", "-style", "fusion"} << true
                                      << QByteArray("toggle");
    for (const char* command : {"toggle", "show", "hide", "start", "pause", "reset"})
        QTest::newRow(command) << QStringList{u"--"_s + QLatin1String(command)} << false
                               << QByteArray(command);
    // Both spellings of an option's value give the same form of request: the word, one space, the
    // value.
    QTest::newRow("--mode short") << QStringList{"--mode", "short"} << false << QByteArray("mode short");
    QTest::newRow("--mode=long") << QStringList{"--mode=long"} << false << QByteArray("mode long");
    QTest::newRow("--status") << QStringList{"--status"} << false << QByteArray("status");
    QTest::newRow("--status --json") << QStringList{"--status", "--json"} << false
                                     << QByteArray("status json");
    // The request's words have a fixed order whatever the order of the options: --follow --json
    // --status becomes "status follow json". The receiving side depends on it, since it refuses
    // "status json follow".
    QTest::newRow("--follow --json --status")
        << QStringList{"--follow", "--json", "--status"} << false << QByteArray("status follow json");
    // Repeating one command is no conflict; two different ones are the error in the "two commands"
    // row.
    QTest::newRow("a command twice") << QStringList{"--start", "--start"} << false << QByteArray("start");
}

void TestCommandLine::requests() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, startsVantel);
    QFETCH(QByteArray, request);
    const CommandLine command = parseCommandLine(QStringList{"vantel"} + arguments);
    QCOMPARE(command.kind, startsVantel ? CommandLine::Kind::Start : CommandLine::Kind::Command);
    QCOMPARE(command.request, request);
    // The running Vantel takes it from its socket.
    QVERIFY(isCommandLineRequest(command.request));
}

void TestCommandLine::answeredAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Compared with the start of the text, so a row may stop before wording it does not care
    // about, as "Usage: " does.
    QTest::addColumn<QString>("begins");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << u"Usage: vantel [option]\n"_s;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << u"Usage: vantel [option]\n"_s;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << u"vantel " VANTEL_VERSION "\n"_s;
    // --help turns the whole list into an answer with exit code 0, and the command beside it is
    // dropped without an error.
    QTest::newRow("help wins") << QStringList{"--start", "--help"} << 0 << u"Usage: "_s;
    QTest::newRow("unknown option") << QStringList{"--stop"} << 2 << u"vantel: Unknown option 'stop'."_s;
    QTest::newRow("mode without value")
        << QStringList{"--mode"} << 2 << u"vantel: Missing value after '--mode'."_s;
    QTest::newRow("unknown mode") << QStringList{"--mode", "medium"} << 2
                                  << u"vantel: --mode takes focus, short or long, not 'medium'"_s;
    QTest::newRow("two commands") << QStringList{"--start", "--pause"} << 2
                                  << u"vantel: one command at a time"_s;
    QTest::newRow("--follow alone") << QStringList{"--follow"} << 2
                                    << u"vantel: --follow and --json go with --status"_s;
    QTest::newRow("--json with --start")
        << QStringList{"--start", "--json"} << 2 << u"vantel: --follow and --json"_s;
    QTest::newRow("an argument") << QStringList{"start"} << 2 << u"vantel: unexpected argument 'start'"_s;
    // -session is accepted when it stands alone, so the error comes from the pair: it belongs to a
    // start, while --start is a command for a running instance.
    QTest::newRow("-session with a command")
        << QStringList{"-session", "1a2b", "--start"} << 2 << u"vantel: -session"_s;
    QTest::newRow("--days without --stats") << QStringList{"--status", "--days", "3"} << 2
                                            << u"vantel: --days goes with --stats"_s;
    QTest::newRow("--follow with --stats") << QStringList{"--stats", "--follow"} << 2 << u"vantel: --follow and --json"_s;
    // 0 and 3661 are numbers out of range, "a week" is no number. "-2" has to be read as the value
    // of --days in spite of its dash: the expected message is the one about the number, not one
    // about an unknown option.
    for (const char* days : {"0", "3661", "a week", "-2"})
        QTest::newRow(qPrintable(u"--days "_s + QLatin1String(days)))
            << QStringList{"--stats", "--days", QLatin1String(days)} << 2 << u"vantel: --days takes a number"_s;
    QTest::newRow("Qt's option with a command")
        << QStringList{"--status", "-platform", "xcb"} << 2 << u"vantel: -platform starts Vantel"_s;
}

void TestCommandLine::answeredAtOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, begins);
    const CommandLine command = parseCommandLine(QStringList{"vantel"} + arguments);
    QCOMPARE(command.kind, CommandLine::Kind::Answer);
    QCOMPARE(command.exitCode, exitCode);
    // Help and version are asked for and go to standard output; usage errors to standard error.
    QCOMPARE(command.toStandardError, exitCode != 0);
    QVERIFY2(command.text.startsWith(begins), qPrintable(command.text));
    // A usage error has its own message first and the usage after it; the leading newline in the
    // pattern checks that the usage begins on a line of its own.
    if (exitCode == 2)
        QVERIFY(command.text.contains(u"\nUsage: vantel [option]\n"_s));
}

void TestCommandLine::stats_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("json");
    // 7 days is the default when --days is not given.
    QTest::newRow("--stats") << QStringList{"--stats"} << 7 << false;
    QTest::newRow("--stats --json") << QStringList{"--stats", "--json"} << 7 << true;
    // The options may come in either order, and --days takes its value with an equals sign as well
    // as in the next argument.
    QTest::newRow("--days=30 --stats") << QStringList{"--days=30", "--stats"} << 30 << false;
    QTest::newRow("--stats --days 1 --json") << QStringList{"--stats", "--days", "1", "--json"} << 1 << true;
}

void TestCommandLine::stats() {
    QFETCH(QStringList, arguments);
    QFETCH(int, days);
    QFETCH(bool, json);
    // Read from the file: no request for a running Vantel.
    const CommandLine command = parseCommandLine(QStringList{"vantel"} + arguments);
    QCOMPARE(command.kind, CommandLine::Kind::Stats);
    QCOMPARE(command.request, QByteArray());
    QCOMPARE(command.statsDays, days);
    QCOMPARE(command.statsJson, json);
}

// No QCoreApplication is created, so parseCommandLine has to work before there is one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
