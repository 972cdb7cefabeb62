#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One Vantel per user session. The first start listens on a local socket named after the user
// and the display; a later start finds it there, hands over its request and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` is the local socket's name; sessionName() for the real program.
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The name for this user's session: inside the user's runtime folder where there is one,
    // otherwise a name with the user's id in the temporary folder; the display is part of it.
    static QString sessionName();

    // Asks a running instance to toggle its panel. True once it has confirmed; false when none
    // runs (nothing listens, or only a stale socket of a crashed instance is left).
    bool forwardToRunning(int timeoutMs = 2000);

    // Starts listening for later starts, replacing a stale socket. False if that is impossible.
    bool listen();

signals:
    // A later start asked for the panel.
    void activated();

private:
    void onNewConnection();

    QString name_;
    QLocalServer* server_ = nullptr;
};
