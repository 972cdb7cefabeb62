#pragma once

#include "method_channel.h"

#include <QCborMap>
#include <QObject>
#include <QTimer>

class ProviderScope;
class VantelRoot;

// Answers later starts of the program (its command line) on the host's "com.vantel/instance"
// channel: the panel (toggle, show, hide), the timer's controls with the rules of the panel's
// buttons and pills, and the status that status bars show. The host holds the requests until
// start-up has ended (ready()).
class InstanceCommands : public QObject {
    Q_OBJECT
public:
    InstanceCommands(VantelRoot& root, ProviderScope& scope);
    ~InstanceCommands() override;

    // Start-up has ended: the host passes later starts' requests on from now on.
    void ready();

    // The status: "mode" (focus, short, long), "phase" (idle, running, paused, done),
    // "secondsLeft", "lengthSeconds" (the session's full length) and "title", the tray title.
    QCborMap status() const;

private:
    void handle(const MethodCall& call, const MethodChannel::Respond& respond);
    QCoro::Task<> panel(QString method, MethodChannel::Respond respond);
    MethodResponse timerCommand(const QString& method, const QCborValue& argument);
    void follow(bool on);

    VantelRoot* root_;
    ProviderScope* scope_;
    MethodChannel channel_;
    // Set only while someone follows the status: otherwise the countdown's ticks cost nothing more.
    QMetaObject::Connection watch_;
    // One report per turn of the event loop: a tick's new state and the tray title that follows
    // it come in the same turn, and the report carries both.
    QTimer report_;
};
