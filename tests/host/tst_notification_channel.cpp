/*
 * Sends method calls from the app's end of a MessengerConnection to the channel installed on its
 * host end, and watches what reaches the desktop's notification name on D-Bus. The service is a
 * fake on a second bus connection, opened and closed by the tests that need one. The channel is
 * installed once and lives through all tests, so a notification shown by one test can still be
 * pending in the next. A channel answer is waited for directly, but D-Bus calls arrive later
 * through the event loop, so they are checked with QTRY_COMPARE.
 */
#include "bounded_wait.h"
#include "notification_channel.h"
#include "notifications_channel.h"

#include <QCborMap>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

// Runs on a private session bus (dbus-run-session), where this test plays the desktop's
// notification service itself when it wants one.

// The desktop's side: records each Notify and CloseNotification call.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Actions, hints and timeout are dropped on arrival, as no test looks at them.
    struct Call {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
    };
    QList<Call> calls;
    QList<uint> closed;

public slots:
    // With ExportAllSlots the slot's name is the D-Bus method's name, hence the capital letters
    // here and in Notify.
    void CloseNotification(uint id) { closed.append(id); }
    // The parameter types make up the D-Bus signature, so the unused ones have to stay for the
    // call to find this slot.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap&, int) {
        calls.append({appName, replacesId, appIcon, summary, body});
        // The id is the number of calls so far: the first notification gets 1, the second 2. It is
        // never 0, which in replacesId means that nothing is replaced.
        return uint(calls.size());
    }
};

class TestNotificationChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notifyBecomesOneDesktopNotification();
    void withdrawTakesTheLastOneBack();
    void withoutAServiceNothingHappens();
    void otherMethodsAreNotImplemented();

private:
    MethodResponse send(const QString& method, const QString& summary);

    MessengerConnection connection;
};

void TestNotificationChannel::initTestCase() {
    // A failure here makes Qt Test skip the other tests, so a lacking bus is reported once, with
    // its reason.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus: run under dbus-run-session");
    installNotificationChannel(connection.host(), desktopNotifications());
}

// Returns the channel's answer, which says nothing yet about the desktop: the D-Bus call may still
// be under way. The summary is put in for "withdraw" too, as an empty string.
MethodResponse TestNotificationChannel::send(const QString& method, const QString& summary) {
    const MethodChannel app(connection.app(), NotificationsChannel::name);
    QCborMap arguments;
    arguments.insert(NotificationsChannel::key::summary, summary);
    return waitBounded(app.invokeMethod(method, arguments));
}

void TestNotificationChannel::notifyBecomesOneDesktopNotification() {
    // A connection of its own, apart from sessionBus(), makes the fake service a separate client
    // of the bus, as a real desktop is.
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"desktop"_s);
    FakeNotificationService service;
    QVERIFY(desktop.registerObject(u"/org/freedesktop/Notifications"_s, &service, QDBusConnection::ExportAllSlots));
    QVERIFY(desktop.registerService(u"org.freedesktop.Notifications"_s));

    QCOMPARE(send(u"notify"_s, u"Focus time's up! 🍅"_s).kind, MethodResponse::Kind::Success);
    QTRY_COMPARE(service.calls.size(), 1);
    const FakeNotificationService::Call call = service.calls.first();
    QCOMPARE(call.appName, u"Vantel"_s);
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.appIcon, u"vantel"_s);
    QCOMPARE(call.summary, u"Focus time's up! 🍅"_s);

    // The name has to be given back: withoutAServiceNothingHappens first checks that nobody owns
    // it.
    desktop.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"desktop"_s);
}

void TestNotificationChannel::withdrawTakesTheLastOneBack() {
    // Whatever an earlier test left shown is taken back while no service listens.
    send(u"withdraw"_s, QString());
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"desktop"_s);
    FakeNotificationService service;
    QVERIFY(desktop.registerObject(u"/org/freedesktop/Notifications"_s, &service, QDBusConnection::ExportAllSlots));
    QVERIFY(desktop.registerService(u"org.freedesktop.Notifications"_s));

    // Nothing shown yet: nothing to take back.
    QCOMPARE(send(u"withdraw"_s, QString()).kind, MethodResponse::Kind::Success);
    // Withdrawn at once, before the service has answered with the notification's id.
    send(u"notify"_s, u"Break over!"_s);
    send(u"withdraw"_s, QString());
    // This fake is new and counts from 1. A close sent for the first withdraw, when nothing was
    // shown, would stand in the list as well and spoil the comparison.
    QTRY_COMPARE(service.closed, QList<uint>{1});
    // Withdrawn once, however often asked; a newer one does not keep the older one up.
    send(u"notify"_s, u"Break over!"_s);
    QTRY_COMPARE(service.calls.size(), 2);
    send(u"withdraw"_s, QString());
    send(u"withdraw"_s, QString());
    send(u"notify"_s, u"Focus time's up! 🍅"_s);
    send(u"withdraw"_s, QString());
    // The second notification has id 2 and is closed once for two withdrawals, the third has id 3.
    // The list is compared whole, so a second close of 2 would show up before the 3.
    QTRY_COMPARE(service.closed, (QList<uint>{1, 2, 3}));

    desktop.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"desktop"_s);
}

void TestNotificationChannel::withoutAServiceNothingHappens() {
    // A precondition: with a service left over from another test the calls below would succeed for
    // a different reason.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.Notifications"_s));
    // Answered at once; the bus's error answer that follows is read by nobody.
    QCOMPARE(send(u"notify"_s, u"Break over!"_s).kind, MethodResponse::Kind::Success);
    QCOMPARE(send(u"notify"_s, u"Break over!"_s).kind, MethodResponse::Kind::Success);
}

void TestNotificationChannel::otherMethodsAreNotImplemented() {
    // Method names are case-sensitive: "Notify" is the D-Bus name, the channel knows "notify".
    QCOMPARE(send(u"Notify"_s, u"x"_s).kind, MethodResponse::Kind::NotImplemented);
}

QTEST_GUILESS_MAIN(TestNotificationChannel)
#include "tst_notification_channel.moc"
