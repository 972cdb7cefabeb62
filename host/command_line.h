#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program's arguments ask for.
struct CommandLine {
    enum class Kind {
        // No command: start Vantel, or toggle the panel of the one that runs.
        Start,
        // A request that only a running Vantel can answer.
        Command,
        // Help, version or a usage error, answered without any Vantel.
        Answer,
        // The focus record's figures, read from its file whether or not Vantel runs.
        Stats,
    };

    Kind kind = Kind::Start;
    // Start and Command: the line sent to the running Vantel ("toggle", "mode short",
    // "status follow json").
    QByteArray request;
    // Answer: the text to print, where, and the exit status.
    QString text;
    bool toStandardError = false;
    int exitCode = 0;
    // Stats: how many days ending today, and whether as one JSON object.
    int statsDays = 7;
    bool statsJson = false;
};

// Reads the arguments, the program's name first. A Start may carry Qt's own "-session" option
// (a session manager restarting the program), which is left for the application object.
CommandLine parseCommandLine(const QStringList& arguments);

// Whether `line` is one of the requests that parseCommandLine() gives a running Vantel: the only
// ones it takes from its socket.
bool isCommandLineRequest(QByteArrayView line);
