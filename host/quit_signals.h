#pragma once

#include <QObject>

// Ends the event loop on SIGTERM, SIGINT and SIGHUP, so that a kill, a Ctrl+C or a closed
// terminal ends the program the way a session manager's quit does: through the event loop,
// after the app's pending writes have been delivered. A signal ignored when the program started
// (nohup) stays ignored. Only one may exist at a time.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
};
