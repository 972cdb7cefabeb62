/*
 * Tracks whether a host can show tray items, from the owner of the watcher's name, its host
 * signals and a property query. The host signals only prompt a new query, whose answer decides;
 * losing the owner means no host at once. Queries are numbered so that only the latest one counts.
 */
#include "status_notifier_host_watch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {
constexpr int startupTimeoutMs = 1000;

QDBusMessage hostQuestion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        StatusNotifierHostWatch::watcherService, StatusNotifierHostWatch::watcherPath,
        u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << StatusNotifierHostWatch::watcherService << u"IsStatusNotifierHostRegistered"_s;
    // Asking must not start a watcher through bus activation.
    get.setAutoStartService(false);
    return get;
}

// The watcher's answer, where it gives one. No watcher, or one that does not answer: no host. A
// watcher that does not know the property is taken to come with its host, as the watchers built
// into panels do.
bool hostIn(const QDBusMessage& reply) {
    // A reply without arguments yields an empty QVariant here and so counts as no host.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    return reply.type() == QDBusMessage::ErrorMessage &&
           reply.errorName() != "org.freedesktop.DBus.Error.ServiceUnknown"_L1 &&
           reply.errorName() != "org.freedesktop.DBus.Error.NameHasNoOwner"_L1 &&
           reply.errorName() != "org.freedesktop.DBus.Error.NoReply"_L1 &&
           reply.errorName() != "org.freedesktop.DBus.Error.Timeout"_L1;
}
} // namespace

StatusNotifierHostWatch::StatusNotifierHostWatch(QDBusConnection bus, FirstAnswer first, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , services_(new QDBusServiceWatcher(watcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    // Subscribed before the first query, so that a change in between is not missed.
    connect(services_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { watcherOwnerChanged(newOwner); });
    // Connected by name, the signals follow whichever connection owns the name.
    for (const QString& signal : {u"StatusNotifierHostRegistered"_s, u"StatusNotifierHostUnregistered"_s})
        bus_.connect(watcherService, watcherPath, watcherService, signal, this, SLOT(hostsChanged()));
    if (!bus_.interface() || !bus_.interface()->isServiceRegistered(watcherService))
        return;
    // Stored without a signal, since nothing can be connected to this object during its
    // construction; the creator reads hostAvailable() instead.
    if (first == FirstAnswer::Now)
        hostAvailable_ = hostIn(bus_.call(hostQuestion(), QDBus::Block, startupTimeoutMs));
    else
        hostsChanged();
}

void StatusNotifierHostWatch::watcherOwnerChanged(const QString& newOwner) {
    if (newOwner.isEmpty()) {
        // Voids queries still under way, whose late answer could otherwise bring back a host that
        // has gone.
        ++question_;
        setHostAvailable(false);
        return;
    }
    emit watcherAppeared();
    hostsChanged();
}

void StatusNotifierHostWatch::hostsChanged() {
    // If queries 4 and 5 overlap, the answer to 4 finds question_ at 5 and is dropped.
    const quint64 question = ++question_;
    auto* reply = new QDBusPendingCallWatcher(bus_.asyncCall(hostQuestion()), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (question == question_)
            setHostAvailable(hostIn(finished->reply()));
    });
}

void StatusNotifierHostWatch::setHostAvailable(bool available) {
    if (available == hostAvailable_)
        return;
    // Stored before the signal, because slots such as LinuxTray::follow read hostAvailable()
    // again.
    hostAvailable_ = available;
    emit hostAvailableChanged(available);
}
