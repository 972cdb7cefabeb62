/*
 * Turns the program's arguments into one CommandLine value and defines which text lines a running
 * Vantel accepts. parseCommandLine() lets Qt split the options, then goes through a fixed series
 * of checks: syntax, help and version, a single command, the modifiers that go with it, Qt's own
 * options, and last the values. The first check that fails ends it with a usage error. What passes
 * becomes a start, a stats query or a line of words such as "mode short". isCommandLineRequest()
 * builds its accepted lines from the same word lists and the same statusWords(), so sender and
 * receiver agree on the exact text.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// Read at each use: the translator is installed once the arguments are known.
QString usage() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: vantel [option]\n"
        "A focus timer in the system tray. Without an option, starts Vantel, or opens or closes\n"
        "the panel of the Vantel that already runs.\n"
        "\n"
        "Options for the running Vantel:\n"
        "  --toggle                  open the panel, or close it when it is open\n"
        "  --show                    open the panel\n"
        "  --hide                    close the panel\n"
        "  --start                   start or resume the countdown\n"
        "  --pause                   pause the countdown\n"
        "  --reset                   reset the countdown to its mode's full length\n"
        "  --mode focus|short|long   switch the mode (not while the countdown runs)\n"
        "  --status                  print the tray title once: 24:13, 25:00, Done! 🍅\n"
        "  --status --follow         print it again at every change, until Vantel quits\n"
        "  --status --json           print mode, phase, seconds left, the session's length in\n"
        "                            seconds and title as JSON, one object per line (also with\n"
        "                            --follow)\n"
        "\n"
        "The lengths of the sessions, how one leads to the next and the bell's volume are\n"
        "chosen in the panel's settings (its gear).\n"
        "\n"
        "Options that read the focus record, whether or not Vantel runs:\n"
        "  --stats                   print today's focus sessions, the last 7 days one line\n"
        "                            each and their total\n"
        "  --stats --days N          the same for the last N days (1 to 3660)\n"
        "  --stats --json            the same as one JSON object\n"
        "\n"
        "  -h, --help                show this help\n"
        "  -v, --version             show the version\n");
}

// The commands that take no value, each sent under its own name.
const QStringList plainCommands{u"toggle"_s, u"show"_s, u"hide"_s, u"start"_s, u"pause"_s, u"reset"_s};
// The words are sent to the running Vantel as they stand here. The usage text and the error for a
// wrong mode spell them out again, so a new mode has to be added there too.
const QStringList modes{u"focus"_s, u"short"_s, u"long"_s};
// Qt's own options, which the application object reads after this: "-session" as Qt writes it
// into a session manager's restart command, and the others a user may give any Qt program. They
// go with a start only.
const QStringList qtValueOptions{u"session"_s, u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
                                 u"plugin"_s, u"qwindowgeometry"_s, u"geometry"_s, u"qwindowicon"_s,
                                 u"qwindowtitle"_s, u"display"_s, u"style"_s, u"stylesheet"_s};
// Kept apart from the options above because these take no value: registered with one, "-reverse"
// would swallow the argument after it.
const QStringList qtFlagOptions{u"reverse"_s};

// Inclusive upper limit of --days. The usage text repeats the number as plain text and has to
// change with it.
constexpr int mostStatsDays = 3660;

// The exit status also picks the stream: 0 prints to standard output, anything else to standard
// error.
CommandLine answer(const QString& text, int exitCode) {
    return {CommandLine::Kind::Answer, {}, text, exitCode != 0, exitCode};
}

CommandLine request(CommandLine::Kind kind, const QByteArray& line) {
    return {kind, line, {}, false, 0};
}

CommandLine stats(int days, bool json) {
    CommandLine command;
    command.kind = CommandLine::Kind::Stats;
    command.statsDays = days;
    command.statsJson = json;
    return command;
}

// Exit status 2 marks a wrong call. Both texts go into one arg() call, which fills the places in a
// single pass, so a "%2" typed by the user and quoted in the message is not taken for a place to
// fill.
CommandLine usageError(const QString& message) {
    return answer(u"vantel: %1\n\n%2"_s.arg(message, usage()), 2);
}

// The order is fixed here, whatever order the user typed: "--json --follow --status" still gives
// "status follow json". The receiver compares whole lines, so another order would not be
// recognised.
QStringList statusWords(bool follow, bool json) {
    QStringList words{u"status"_s};
    if (follow)
        words.append(u"follow"_s);
    if (json)
        words.append(u"json"_s);
    return words;
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options come with a single dash: "-session 1a2b".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because the help shown is usage(), not the text the parser could
    // generate.
    parser.addOption({{u"h"_s, u"help"_s}, {}});
    parser.addOption({{u"v"_s, u"version"_s}, {}});
    for (const QString& name : plainCommands)
        parser.addOption({name, {}});
    // The third field names a value, which is what makes the option require one: a bare "--mode"
    // at the end fails in parse().
    parser.addOption({u"mode"_s, {}, u"mode"_s});
    parser.addOption({u"status"_s, {}});
    parser.addOption({u"follow"_s, {}});
    parser.addOption({u"json"_s, {}});
    parser.addOption({u"stats"_s, {}});
    parser.addOption({u"days"_s, {}, u"days"_s});
    for (const QString& name : qtValueOptions)
        parser.addOption({name, {}, u"value"_s});
    for (const QString& name : qtFlagOptions)
        parser.addOption({name, {}});

    // parse() reports a failure by its result, where process() would print and exit by itself. It
    // also needs no application object, and main() calls this function before it has created one.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().constFirst()));
    // Help and version win over the checks below: "--help --show --hide" prints the help with
    // status 0. An unknown option or a stray argument has already been refused by then.
    if (parser.isSet(u"help"_s))
        return answer(usage(), 0);
    // The macro is joined to its neighbours as one literal at compile time, so it has to expand to
    // a quoted string.
    if (parser.isSet(u"version"_s))
        return answer(u"vantel " VANTEL_VERSION "\n"_s, 0);

    // What is left after leaving out modifiers and Qt's options is a command. optionNames() lists
    // an option again when it is given again, so the contains() check lets "--show --show" count
    // as one command, while "--show --hide" gives two and is refused.
    QStringList commands;
    for (const QString& name : parser.optionNames()) {
        if (name != u"follow"_s && name != u"json"_s && name != u"days"_s && !qtValueOptions.contains(name) &&
            !qtFlagOptions.contains(name) && !commands.contains(name))
            commands.append(name);
    }
    if (commands.size() > 1)
        return usageError(QCoreApplication::translate("CommandLine", "one command at a time: --%1")
                              .arg(commands.join(u", --"_s)));
    // Empty when no command was given, which value(0) returns instead of failing on the empty
    // list.
    const QString command = commands.value(0);
    const bool json = parser.isSet(u"json"_s);
    // This also catches the modifiers without any command: a lone "--json" is an error, not a
    // start.
    if ((parser.isSet(u"follow"_s) && command != u"status"_s) ||
        (json && command != u"status"_s && command != u"stats"_s))
        return usageError(QCoreApplication::translate(
            "CommandLine", "--follow and --json go with --status (--json also with --stats)"));
    if (parser.isSet(u"days"_s) && command != u"stats"_s)
        return usageError(QCoreApplication::translate("CommandLine", "--days goes with --stats"));
    // Has to come before the refusal of Qt's options below, since a plain start may carry them:
    // "-session 1a2b" alone ends here. The line is used when another Vantel already runs.
    if (command.isEmpty())
        return request(CommandLine::Kind::Start, "toggle");
    for (const QString& name : qtValueOptions + qtFlagOptions) {
        if (parser.isSet(name))
            return usageError(
                QCoreApplication::translate("CommandLine", "-%1 starts Vantel and goes with no command")
                    .arg(name));
    }

    if (command == u"stats"_s) {
        if (!parser.isSet(u"days"_s))
            return stats(7, json);
        // toInt() clears the flag for text that is no whole number and for one too large for an
        // int, so "7x", "0" and "3661" all end in the same error, while "1" and "3660" pass.
        bool number = false;
        const int days = parser.value(u"days"_s).toInt(&number);
        if (!number || days < 1 || days > mostStatsDays)
            return usageError(QCoreApplication::translate(
                                  "CommandLine", "--days takes a number of days from 1 to %1, not '%2'")
                                  .arg(mostStatsDays)
                                  .arg(parser.value(u"days"_s)));
        return stats(days, json);
    }

    QStringList words{command};
    if (command == u"mode"_s) {
        // With "--mode" given twice, value() returns the last one.
        const QString mode = parser.value(u"mode"_s);
        // The match is exact, including case: "Focus" is refused.
        if (!modes.contains(mode))
            return usageError(
                QCoreApplication::translate("CommandLine", "--mode takes focus, short or long, not '%1'")
                    .arg(mode));
        words.append(mode);
    } else if (command == u"status"_s) {
        // Replaces the list, which already held "status", so that the word is not sent twice.
        words = statusWords(parser.isSet(u"follow"_s), parser.isSet(u"json"_s));
    }
    // Single spaces separate the words, and InstanceBridge::run() splits the line at them again.
    return request(CommandLine::Kind::Command, words.join(u' ').toUtf8());
}

// Compares the whole line with a set built once, at the first call. It holds the six plain
// commands, three "mode" lines and four forms of "status", so "status json follow", a trailing
// space or a bare "mode" does not match.
bool isCommandLineRequest(QByteArrayView line) {
    static const QSet<QByteArray> requests = [] {
        QSet<QByteArray> all;
        for (const QString& name : plainCommands)
            all.insert(name.toUtf8());
        for (const QString& mode : modes)
            all.insert("mode " + mode.toUtf8());
        // The four combinations go through statusWords(), the function that also writes the line
        // to send, so a changed word or order reaches both sides together.
        for (const bool follow : {false, true}) {
            for (const bool json : {false, true})
                all.insert(statusWords(follow, json).join(u' ').toUtf8());
        }
        return all;
    }();
    return requests.contains(line.toByteArray());
}
