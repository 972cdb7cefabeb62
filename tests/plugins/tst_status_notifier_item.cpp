/*
 * Runs a StatusNotifierItem against a fake desktop over a dbus-daemon started for the run. One
 * process holds both sides on two named connections, "item" and "desktop", so what passes between
 * them goes through the daemon and needs the event loop to turn. A test changes the item through
 * its C++ calls and checks what the desktop side sees, or calls it over the bus and checks the
 * reply and the TrayBackend signals it emits. The bus lasts for the run, while the watcher and
 * item are rebuilt around each test and data row. Waits use QTRY macros or a round trip to the
 * item, which also gives earlier signals time to arrive.
 */
#include "dbus_types.h"
#include "status_notifier_host_watch.h"
#include "status_notifier_item.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {
// The item is addressed by this interface at /StatusNotifierItem, its menu by the next one at
// /MenuBar.
const QString itemInterface = u"org.kde.StatusNotifierItem"_s;
const QString menuInterface = u"com.canonical.dbusmenu"_s;

// The desktop's side: a StatusNotifierWatcher that records registrations.
class FakeWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered MEMBER host)
public:
    // One entry per call, refused calls and repeats included, so its size counts registration
    // attempts over the watcher's life.
    QStringList registered;
    // Read at the time of the call, so a test can switch from accepting to refusing midway.
    bool refuses = false;
    // Exported as IsStatusNotifierHostRegistered. Writing the field emits nothing, so a test that
    // changes it must also emit the matching signal for the item to hear of it.
    bool host = true;
signals:
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();
public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        // Recorded before the refusal is decided, so that a test can wait for a refused attempt as
        // well.
        registered.append(service);
        // The error takes the place of the empty reply QtDBus would send. This works only while a
        // call from the bus is being handled, which is what QDBusContext gives access to.
        if (refuses)
            sendErrorReply(QDBusError::AccessDenied, u"not on this desktop"_s);
    }
};

// Records the signals the item sends on the bus.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival. A test may clear it to begin a new phase.
    QList<QDBusMessage> messages;
    // Repeats are kept, so comparing the result with an exact list also catches a signal sent
    // twice or one too many.
    QStringList names() const {
        QStringList result;
        for (const QDBusMessage& m : messages)
            result.append(m.member());
        return result;
    }
public slots:
    // A single QDBusMessage parameter accepts signals of differing signatures. The tests connect
    // to this slot by the text of its name and parameter, so renaming it breaks them at run time,
    // not at compile time.
    void record(const QDBusMessage& message) { messages.append(message); }
};
} // namespace

class TestStatusNotifierItem : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the first pair once around the whole run, and init() and cleanup() around each
    // test function, once per row where a _data slot supplies rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registersWithEveryWatcher();
    void registrationFailuresAreToldOnce();
    void followsTheWatchersHost();
    void titleChangesCarryNoPicture();
    void activationGivesPressesAndBounds();
    void malformedCallsGetAnErrorAndChangeNothing_data();
    void malformedCallsGetAnErrorAndChangeNothing();
    void menuClicks_data();
    void menuClicks();
    void introspectionListsTheWholeProtocol_data();
    void introspectionListsTheWholeProtocol();
    void groupCallsAnswerForEveryItem_data();
    void menuChangesReachTheHost_data();
    void menuChangesReachTheHost();
    void groupCallsAnswerForEveryItem();

private:
    QDBusMessage callItem(const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments = {});
    QVariant property(const QString& name);

    QProcess bus_;
    QString address_;
    // Both are made in init() and dropped in cleanup(), the item first. Some tests also replace
    // them midway.
    std::unique_ptr<StatusNotifierItem> item_;
    std::unique_ptr<FakeWatcher> watcher_;
};

void TestStatusNotifierItem::initTestCase() {
    // A private session bus: the test never touches the user's.
    // Ends with the test, even when the test crashes.
    bus_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Without --nofork the daemon could move to another process, out of reach of terminate() and
    // the death signal. The address goes to descriptor 1, the standard output read below.
    bus_.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon is needed (Debian package dbus)");
    // True only once a whole line is there, so readLine() below cannot return half an address.
    QTRY_VERIFY(bus_.canReadLine());
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    // Two connections under separate names, each with its own unique name on the bus. Later code
    // fetches them again with QDBusConnection(name), which looks up an open connection and does
    // not make one.
    QVERIFY(QDBusConnection::connectToBus(address_, u"item"_s).isConnected());
    QVERIFY(QDBusConnection::connectToBus(address_, u"desktop"_s).isConnected());
    // Comes before the first item and the first call, because QtDBus can marshal a custom struct,
    // such as the events of EventGroup, only after its type is registered.
    registerTrayDBusTypes();
}

void TestStatusNotifierItem::cleanupTestCase() {
    // Both connections close while the daemon is still up. Waiting for it to finish afterwards
    // keeps bus_ from being destroyed with a running process.
    QDBusConnection::disconnectFromBus(u"item"_s);
    QDBusConnection::disconnectFromBus(u"desktop"_s);
    bus_.terminate();
    bus_.waitForFinished();
}

void TestStatusNotifierItem::init() {
    QDBusConnection desktop(u"desktop"_s);
    watcher_ = std::make_unique<FakeWatcher>();
    // The object is exported before the service name is claimed, so whoever reacts to the name
    // finds the object already there.
    QVERIFY(
        desktop.registerObject(u"/StatusNotifierWatcher"_s, watcher_.get(),
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                   QDBusConnection::ExportAllProperties));
    QVERIFY(desktop.registerService(StatusNotifierHostWatch::watcherService));
    item_ = std::make_unique<StatusNotifierItem>(QDBusConnection(u"item"_s));
    // The title is what makes the item register, as it then has something to show. Registration is
    // under way when a test starts but may not have arrived, hence the QTRY waits on the watcher's
    // list.
    item_->setTitle(u"25:00"_s);
}

void TestStatusNotifierItem::cleanup() {
    // The item goes first, so it does not see its watcher leave the bus. The watcher is destroyed
    // only after its object is unregistered.
    item_.reset();
    QDBusConnection desktop(u"desktop"_s);
    desktop.unregisterService(StatusNotifierHostWatch::watcherService);
    desktop.unregisterObject(u"/StatusNotifierWatcher"_s);
    watcher_.reset();
}

// Returns the reply or the error as a message, without judging it, so callers check type()
// themselves. Waiting with BlockWithGui keeps the event loop turning, so other bus traffic can be
// handled before this returns.
QDBusMessage TestStatusNotifierItem::callItem(const QString& path, const QString& interface,
                                              const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(item_->serviceName(), path, interface, method);
    call.setArguments(arguments);
    // The item answers on this thread's event loop, which a plain blocking call would stall.
    return QDBusConnection(u"desktop"_s).call(call, QDBus::BlockWithGui);
}

// Get wraps the value in a D-Bus variant, which is unpacked here. A failed read gives an invalid
// QVariant. Structs and arrays of structs come back as a QDBusArgument that the caller must pass
// through qdbus_cast.
QVariant TestStatusNotifierItem::property(const QString& name) {
    const QDBusMessage reply = callItem(u"/StatusNotifierItem"_s, u"org.freedesktop.DBus.Properties"_s,
                                        u"Get"_s, {itemInterface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

void TestStatusNotifierItem::registersWithEveryWatcher() {
    QTRY_COMPARE(watcher_->registered, QStringList{item_->serviceName()});
    // An item with nothing to show yet is not told of: a press on it would reach no one.
    item_.reset();
    // The watcher stays the same, so its count goes on from 1: this item adds nothing until it has
    // a title (2), the icon adds nothing, and the restarted watcher makes it 3.
    item_ = std::make_unique<StatusNotifierItem>(QDBusConnection(u"item"_s));
    // Besides checking the empty title, this round trip turns the event loop, so a registration
    // sent too early has a chance to show before the count is read.
    QCOMPARE(property(u"Title"_s).toString(), QString());
    QCOMPARE(watcher_->registered.size(), 1);
    item_->setTitle(u"25:00"_s);
    QTRY_COMPARE(watcher_->registered.size(), 2);
    item_->setIcon(QImage(22, 22, QImage::Format_ARGB32));
    QCOMPARE(property(u"Title"_s).toString(), u"25:00"_s);
    QCOMPARE(watcher_->registered.size(), 2);
    QVERIFY(item_->serviceName().startsWith(u"org.kde.StatusNotifierItem-"_s));
    // The desktop's panel restarts: its new watcher learns of the item too.
    QDBusConnection desktop(u"desktop"_s);
    // Only the service name goes and returns. The watcher object and its list stay, so the new
    // registration is added to the two before it.
    QVERIFY(desktop.unregisterService(StatusNotifierHostWatch::watcherService));
    QVERIFY(desktop.registerService(StatusNotifierHostWatch::watcherService));
    QTRY_COMPARE(watcher_->registered.size(), 3);
}

void TestStatusNotifierItem::registrationFailuresAreToldOnce() {
    // From here a warning fails the test unless ignoreMessage() has announced it. Each
    // announcement covers one message, and one that does not come fails the test too, so a single
    // announcement for several refusals checks that exactly one line is printed.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    // Refused by the watcher, at start and again after the desktop's panel restarts: one line.
    QTRY_COMPARE(watcher_->registered.size(), 1);
    // Set after the registration from init() has arrived and been accepted, so the refusals are
    // those of the two restarts below.
    watcher_->refuses = true;
    QTest::ignoreMessage(QtWarningMsg, "[StatusNotifierItem] the desktop's watcher refused the item: "
                                       "org.freedesktop.DBus.Error.AccessDenied: not on this desktop");
    QDBusConnection desktop(u"desktop"_s);
    for (int restart = 0; restart < 2; ++restart) {
        QVERIFY(desktop.unregisterService(StatusNotifierHostWatch::watcherService));
        QVERIFY(desktop.registerService(StatusNotifierHostWatch::watcherService));
        // Expects 2 after the first restart and 3 after the second: the item tries again with each
        // new watcher even though the last one refused it.
        QTRY_COMPARE(watcher_->registered.size(), 2 + restart);
    }

    // A second item on the same connection cannot take the paths; the first one keeps them, and
    // the desktop hears of no second item.
    const qsizetype registrations = watcher_->registered.size();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^\\[StatusNotifierItem\\] cannot export the item"_s));
    // Warns in its constructor and is destroyed at once. Its destruction must not remove the paths
    // the first item holds, which the Title read below checks.
    auto second = std::make_unique<StatusNotifierItem>(QDBusConnection(u"item"_s));
    second.reset();
    // Answered after the refusals, so they have all arrived by now.
    item_->setTitle(u"12:00"_s);
    QCOMPARE(property(u"Title"_s).toString(), u"12:00"_s);
    // Still 3, so neither the second item nor the new title led to another registration.
    QCOMPARE(watcher_->registered.size(), registrations);
}

void TestStatusNotifierItem::followsTheWatchersHost() {
    // A watcher whose panel has not registered its host yet shows nothing.
    cleanup();
    // Set up by hand and not through init(), because host must be false before the name is claimed
    // and the item is made.
    watcher_ = std::make_unique<FakeWatcher>();
    watcher_->host = false;
    QDBusConnection desktop(u"desktop"_s);
    QVERIFY(desktop.registerObject(u"/StatusNotifierWatcher"_s, watcher_.get(),
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                       QDBusConnection::ExportAllProperties));
    QVERIFY(desktop.registerService(StatusNotifierHostWatch::watcherService));
    item_ = std::make_unique<StatusNotifierItem>(QDBusConnection(u"item"_s));
    item_->setTitle(u"25:00"_s);
    QSignalSpy changes(item_.get(), &TrayBackend::hostAvailableChanged);
    QTRY_COMPARE(watcher_->registered.size(), 1);
    // The item has registered by now, and starting without a host was not announced as a change.
    // The spy therefore counts from a known state of no host.
    QCOMPARE(changes.size(), 0);
    QVERIFY(!item_->hostAvailable());

    // The property is set before the signal goes out, so an item that reads it in answer to the
    // signal finds the new state.
    const auto hostComes = [this](bool host) {
        watcher_->host = host;
        if (host)
            emit watcher_->StatusNotifierHostRegistered();
        else
            emit watcher_->StatusNotifierHostUnregistered();
    };
    hostComes(true);
    QTRY_VERIFY(item_->hostAvailable());
    // One host of two goes: the watcher still has one.
    hostComes(true);
    // Emitted directly, leaving host true. This and the next two emits run with no event loop
    // between them, and together they may add only one change, to false.
    emit watcher_->StatusNotifierHostUnregistered();
    hostComes(false);
    QTRY_VERIFY(!item_->hostAvailable());
    hostComes(true);
    QTRY_VERIFY(item_->hostAvailable());
    // The watcher itself goes, and comes back (a panel restarted) with its host.
    QVERIFY(desktop.unregisterService(StatusNotifierHostWatch::watcherService));
    // No host signal is sent here: losing the watcher's name alone must count as losing the host.
    QTRY_VERIFY(!item_->hostAvailable());
    QVERIFY(desktop.registerService(StatusNotifierHostWatch::watcherService));
    QTRY_VERIFY(item_->hostAvailable());
    // One registration at the start and one for the watcher's return. The host signals in between
    // caused none.
    QCOMPARE(watcher_->registered.size(), 2);
    QList<bool> told;
    for (const QList<QVariant>& change : std::as_const(changes))
        told.append(change.first().toBool());
    // In order: first host, last host gone, host back, watcher gone, watcher back with its host.
    // The repeated arrival of a host is not in the list, since it changed nothing.
    QCOMPARE(told, (QList<bool>{true, false, true, false, true}));
}

void TestStatusNotifierItem::titleChangesCarryNoPicture() {
    SignalRecorder recorder;
    // The empty signal name subscribes to all signals of the interface, so an unexpected one is
    // recorded too and fails the exact comparison below.
    QVERIFY(QDBusConnection(u"desktop"_s)
                .connect(item_->serviceName(), u"/StatusNotifierItem"_s, itemInterface, QString(), &recorder,
                         SLOT(record(QDBusMessage))));
    item_->setTitle(u"24:59"_s);
    QTRY_VERIFY(recorder.names().contains(u"XAyatanaNewLabel"_s));
    // Takes in whatever else has already arrived, so that a stray signal such as NewIcon has a
    // chance to show.
    QCoreApplication::processEvents();
    QStringList names = recorder.names();
    // Sorted because the order of the three signals is not part of the check.
    names.sort();
    QCOMPARE(names, (QStringList{u"NewTitle"_s, u"NewToolTip"_s, u"XAyatanaNewLabel"_s}));
    const QDBusMessage label = recorder.messages.at(recorder.names().indexOf(u"XAyatanaNewLabel"_s));
    // The signal carries the label and its guide, a text of the same shape that a panel can use to
    // reserve width: for 24:59 the guide is 00:00. Both must also be readable as properties, as
    // checked next.
    QCOMPARE(label.arguments(), (QVariantList{u"24:59"_s, u"00:00"_s}));
    QCOMPARE(property(u"XAyatanaLabel"_s).toString(), u"24:59"_s);
    QCOMPARE(property(u"XAyatanaLabelGuide"_s).toString(), u"00:00"_s);
    QCOMPARE(property(u"Title"_s).toString(), u"24:59"_s);
    const SniToolTip tip = qdbus_cast<SniToolTip>(property(u"ToolTip"_s).value<QDBusArgument>());
    QCOMPARE(tip.title, u"24:59"_s);
    QVERIFY(tip.iconPixmaps.isEmpty());
    QCOMPARE(property(u"Id"_s).toString(), u"vantel"_s);
    QCOMPARE(property(u"Category"_s).toString(), u"ApplicationStatus"_s);
    QCOMPARE(property(u"Status"_s).toString(), u"Active"_s);
    QCOMPARE(property(u"ItemIsMenu"_s).toBool(), false);
    // This is the path at which the menu tests call the item.
    QCOMPARE(property(u"Menu"_s).value<QDBusObjectPath>().path(), u"/MenuBar"_s);

    // The picture goes out once, as big-endian ARGB.
    recorder.messages.clear();
    // Width and height differ, so swapping them would show.
    QImage icon(3, 2, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Four different channel values make a wrong byte order visible. The pixel is the number
    // 0x80112233, which must go out as the bytes 80 11 22 33. A little-endian machine holds it in
    // memory as 33 22 11 80, so a plain copy would fail there.
    icon.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x80));
    item_->setIcon(icon);
    QTRY_COMPARE(recorder.names(), QStringList{u"NewIcon"_s});
    const auto pixmaps = qdbus_cast<SniIconPixmapList>(property(u"IconPixmap"_s).value<QDBusArgument>());
    QCOMPARE(pixmaps.size(), 1);
    QCOMPARE(pixmaps[0].width, 3);
    QCOMPARE(pixmaps[0].height, 2);
    // Four bytes per pixel with no padding between rows, 24 in all.
    QCOMPARE(pixmaps[0].bytes.size(), 3 * 2 * 4);
    QCOMPARE(pixmaps[0].bytes.left(4), QByteArray("\x80\x11\x22\x33", 4));
}

void TestStatusNotifierItem::activationGivesPressesAndBounds() {
    QSignalSpy presses(item_.get(), &TrayBackend::mouseDown);
    QSignalSpy rightPresses(item_.get(), &TrayBackend::rightMouseDown);
    QVERIFY(!item_->bounds());

    // The press must be emitted before the reply is sent, so the spy can be read without waiting.
    QCOMPARE(callItem(u"/StatusNotifierItem"_s, itemInterface, u"Activate"_s, {500, 300}).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(presses.size(), 1);
    // A point inside the work area is on no bar (here no screen has one): it tells no place,
    // as waybar's point inside the icon does not. A point on a bar is checked end to end.
    QCOMPARE(item_->bounds(), std::nullopt);

    QCOMPARE(callItem(u"/StatusNotifierItem"_s, itemInterface, u"ContextMenu"_s, {40, 50}).type(),
             QDBusMessage::ReplyMessage);
    QCOMPARE(rightPresses.size(), 1);
    // The count of left presses is still the one from Activate, so ContextMenu was not taken for
    // both.
    QCOMPARE(presses.size(), 1);
}

void TestStatusNotifierItem::malformedCallsGetAnErrorAndChangeNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    const QString item = u"/StatusNotifierItem"_s, menu = u"/MenuBar"_s;
    // These two rows differ from the "ii" signature of Activate, in type and in number of
    // arguments.
    QTest::newRow("Activate with texts")
        << item << itemInterface << u"Activate"_s << QVariantList{u"a"_s, u"b"_s};
    QTest::newRow("Activate without position") << item << itemInterface << u"Activate"_s << QVariantList{};
    // The argument types are right here, so the refusal has to come from looking at the
    // orientation text.
    QTest::newRow("Scroll sideways") << item << itemInterface << u"Scroll"_s
                                     << QVariantList{3, u"diagonal"_s};
    QTest::newRow("no such method") << item << itemInterface << u"Quit"_s << QVariantList{};
    QTest::newRow("Title written") << item << u"org.freedesktop.DBus.Properties"_s << u"Set"_s
                                   << QVariantList{itemInterface, u"Title"_s,
                                                   QVariant::fromValue(QDBusVariant(u"x"_s))};
    // The arguments match the "isvu" signature, with 0u for the unsigned timestamp, so only the
    // unknown id 99 is at fault.
    QTest::newRow("click on no item")
        << menu << menuInterface << u"Event"_s
        << QVariantList{99, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u};
    // A text that looks like a known id is not converted: the signature no longer matches.
    QTest::newRow("click with a text id")
        << menu << menuInterface << u"Event"_s
        << QVariantList{u"1"_s, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u};
    QTest::newRow("layout of no item")
        << menu << menuInterface << u"GetLayout"_s << QVariantList{99, -1, QStringList()};
    QTest::newRow("showing no item") << menu << menuInterface << u"AboutToShow"_s << QVariantList{99};
}

void TestStatusNotifierItem::malformedCallsGetAnErrorAndChangeNothing() {
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    item_->setTitle(u"25:00"_s);
    // An entry is given as the app's id, a separator flag, the label and an enabled flag. On the
    // bus these two are items 1 and 2, so 99 in the rows is unknown.
    item_->setMenu({{1, false, u"Open Vantel"_s, true}, {3, false, u"Quit Vantel"_s, true}});
    QSignalSpy presses(item_.get(), &TrayBackend::mouseDown);
    QSignalSpy clicks(item_.get(), &TrayBackend::menuItemClicked);

    const QDBusMessage reply = callItem(path, interface, method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    // Lets anything still queued be delivered before the counts are expected to be zero.
    QCoreApplication::processEvents();
    QCOMPARE(presses.size(), 0);
    QCOMPARE(clicks.size(), 0);
    QVERIFY(!item_->bounds());
    // Shows that the write of "x" did not take effect, and that the item still answers after a
    // refused call.
    QCOMPARE(property(u"Title"_s).toString(), u"25:00"_s);
}

void TestStatusNotifierItem::menuClicks_data() {
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QString>("event");
    // A value of -1 means that no click may be reported.
    QTest::addColumn<int>("appId");
    // Menu items are numbered by position (1..n); a click reports the app's own id.
    QTest::newRow("Open Vantel") << 1 << u"clicked"_s << 7;
    // The menu in the test holds app ids 7, 8, 5 and 9 in that order, so position 4 reports 9.
    QTest::newRow("Quit Vantel") << 4 << u"clicked"_s << 9;
    QTest::newRow("separator") << 2 << u"clicked"_s << -1;
    QTest::newRow("disabled entry") << 3 << u"clicked"_s << -1;
    QTest::newRow("hovering") << 1 << u"hovered"_s << -1;
    QTest::newRow("the root") << 0 << u"clicked"_s << -1;
}

void TestStatusNotifierItem::menuClicks() {
    QFETCH(int, itemId);
    QFETCH(QString, event);
    QFETCH(int, appId);
    SignalRecorder recorder;
    // Connected before the menu is set, so that the announcement of the first layout is caught.
    QVERIFY(QDBusConnection(u"desktop"_s)
                .connect(item_->serviceName(), u"/MenuBar"_s, menuInterface, u"LayoutUpdated"_s, &recorder,
                         SLOT(record(QDBusMessage))));
    item_->setMenu({{7, false, u"Open Vantel"_s, true},
                    {8, true, QString(), false},
                    {5, false, u"Later"_s, false},
                    {9, false, u"Quit Vantel"_s, true}});
    QTRY_COMPARE(recorder.names(), QStringList{u"LayoutUpdated"_s});

    // Asks for the root (0), at any depth (-1), with an empty list of names for all properties.
    const QDBusMessage layoutReply =
        callItem(u"/MenuBar"_s, menuInterface, u"GetLayout"_s, {0, -1, QStringList()});
    QCOMPARE(layoutReply.type(), QDBusMessage::ReplyMessage);
    // The revision in the reply must equal the one in the signal, so a host can tell that it holds
    // the announced layout.
    QCOMPARE(layoutReply.arguments().value(0).toUInt(), recorder.messages[0].arguments().value(0).toUInt());
    const auto layout =
        qdbus_cast<DBusMenuLayoutItem>(layoutReply.arguments().value(1).value<QDBusArgument>());
    QStringList shown;
    // Properties at their protocol default are left out of the layout, so the defaults are filled
    // in here: type "standard", enabled true. The separator was given as not enabled but is
    // expected as "2:separator::on", so no enabled=false is sent for it.
    for (const DBusMenuLayoutItem& child : layout.children)
        shown.append(u"%1:%2:%3:%4"_s.arg(child.id).arg(
            child.properties.value(u"type"_s, u"standard"_s).toString(),
            child.properties.value(u"label"_s).toString(),
            child.properties.value(u"enabled"_s, true).toBool() ? u"on"_s : u"off"_s));
    QCOMPARE(shown, (QStringList{u"1:standard:Open Vantel:on"_s, u"2:separator::on"_s,
                                 u"3:standard:Later:off"_s, u"4:standard:Quit Vantel:on"_s}));

    QSignalSpy clicks(item_.get(), &TrayBackend::menuItemClicked);
    const QDBusMessage reply = callItem(u"/MenuBar"_s, menuInterface, u"Event"_s,
                                        {itemId, event, QVariant::fromValue(QDBusVariant(0)), 0u});
    // A click on the separator, the disabled entry or the root, and a hover, are valid events that
    // do nothing, so they get a normal reply. An unknown id gets an error, as in the malformed
    // calls.
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(clicks.size(), appId < 0 ? 0 : 1);
    // Without this condition first() would be called on an empty list in the rows that expect no
    // click.
    if (appId >= 0)
        QCOMPARE(clicks.first().first().toInt(), appId);
}

void TestStatusNotifierItem::introspectionListsTheWholeProtocol_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    // Entries read "method Name in -> out" or "signal Name arguments", just as the test builds
    // them. The blanks stay when there are no arguments, so "signal NewTitle " must keep its last
    // space.
    QTest::addColumn<QStringList>("members");
    // Every method and signal of both protocols, with the signatures of its arguments: a member
    // QtDBus cannot type is left off the object, and would be missing here.
    QTest::newRow("item") << u"/StatusNotifierItem"_s << itemInterface
                          << QStringList{u"method Activate ii -> "_s,
                                         u"method SecondaryActivate ii -> "_s,
                                         u"method ContextMenu ii -> "_s,
                                         u"method Scroll is -> "_s,
                                         u"method ProvideXdgActivationToken s -> "_s,
                                         u"signal NewTitle "_s,
                                         u"signal NewIcon "_s,
                                         u"signal NewAttentionIcon "_s,
                                         u"signal NewOverlayIcon "_s,
                                         u"signal NewToolTip "_s,
                                         u"signal NewStatus s"_s,
                                         u"signal XAyatanaNewLabel ss"_s};
    QTest::newRow("menu") << u"/MenuBar"_s << menuInterface
                          << QStringList{u"method GetLayout iias -> u(ia{sv}av)"_s,
                                         u"method GetGroupProperties aias -> a(ia{sv})"_s,
                                         u"method GetProperty is -> v"_s,
                                         u"method Event isvu -> "_s,
                                         u"method EventGroup a(isvu) -> ai"_s,
                                         u"method AboutToShow i -> b"_s,
                                         u"method AboutToShowGroup ai -> aiai"_s,
                                         u"signal ItemsPropertiesUpdated a(ia{sv})a(ias)"_s,
                                         u"signal LayoutUpdated ui"_s,
                                         u"signal ItemActivationRequested iu"_s};
}

void TestStatusNotifierItem::introspectionListsTheWholeProtocol() {
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QStringList, members);
    const QDBusMessage reply =
        callItem(path, u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QStringList listed;
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    // These gather one method or signal over several passes of the loop: its start tag sets the
    // name and empties both signatures, each arg adds its type, and its end tag stores the line.
    QString member, in, out;
    bool inInterface = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        const QStringView tag = xml.name();
        const bool isMember = tag == "method"_L1 || tag == "signal"_L1;
        if (xml.isStartElement() && tag == "interface"_L1) {
            // Introspection also describes other interfaces on the same path, such as the standard
            // D-Bus ones. Their members must not be listed.
            inInterface = xml.attributes().value("name"_L1) == interface;
        } else if (xml.isEndElement() && tag == "interface"_L1) {
            inInterface = false;
        } else if (inInterface && xml.isStartElement() && isMember) {
            member = tag.toString() + u' ' + xml.attributes().value("name"_L1).toString();
            in.clear();
            out.clear();
        } else if (inInterface && xml.isStartElement() && tag == "arg"_L1) {
            (xml.attributes().value("direction"_L1) == "in"_L1 ? in : out) += xml.attributes().value("type"_L1);
        } else if (inInterface && xml.isEndElement() && isMember) {
            // Only arguments marked "in" go to the in text, so those of a signal end up in out.
            // GetLayout collects i, i and as into "iias", and u and (ia{sv}av) after the arrow.
            listed.append(tag == "signal"_L1 ? u"%1 %2"_s.arg(member, out) : u"%1 %2 -> %3"_s.arg(member, in, out));
        }
    }
    // The loop also stops at broken XML, so without this check a cut-off document would show only
    // as missing members.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Both lists are sorted, so the order of declaration does not matter, but a missing, extra or
    // changed member does.
    listed.sort();
    members.sort();
    QCOMPARE(listed, members);
}

void TestStatusNotifierItem::groupCallsAnswerForEveryItem_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QList<int>>("ids");
    // The app's ids expected from the clicks, while the ids column holds positions in the menu.
    QTest::addColumn<QList<int>>("clicked");
    // The answer's arguments, each a list of ids; no answer: an error.
    QTest::addColumn<std::optional<QList<QList<int>>>>("answer");
    using Answer = std::optional<QList<QList<int>>>;
    // Item 2 is clicked and reports app id 9, and 99 comes back as the one id not found.
    QTest::newRow("events, one known") << u"EventGroup"_s << QList<int>{2, 99} << QList<int>{9}
                                       << Answer(QList<QList<int>>{{99}});
    // The inner braces make one empty list: a normal reply in which no id failed. That differs
    // from Answer(), which stands for an error.
    QTest::newRow("events, all known") << u"EventGroup"_s << QList<int>{1, 2} << QList<int>{7, 9}
                                       << Answer(QList<QList<int>>{{}});
    QTest::newRow("events, none known") << u"EventGroup"_s << QList<int>{98, -1} << QList<int>{} << Answer();
    // This method answers with two lists, first the items whose layout needs to be fetched again,
    // then the ids not found. The root, 0, counts as known.
    QTest::newRow("showing, one known") << u"AboutToShowGroup"_s << QList<int>{0, 99} << QList<int>{}
                                        << Answer(QList<QList<int>>{{}, {99}});
    QTest::newRow("showing, all known") << u"AboutToShowGroup"_s << QList<int>{0, 1, 2} << QList<int>{}
                                        << Answer(QList<QList<int>>{{}, {}});
    QTest::newRow("showing, none known") << u"AboutToShowGroup"_s << QList<int>{99} << QList<int>{} << Answer();
}

void TestStatusNotifierItem::groupCallsAnswerForEveryItem() {
    QFETCH(QString, method);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, clicked);
    QFETCH(std::optional<QList<QList<int>>>, answer);
    item_->setMenu({{7, false, u"Open Vantel"_s, true}, {9, false, u"Quit Vantel"_s, true}});
    QSignalSpy clicks(item_.get(), &TrayBackend::menuItemClicked);

    // AboutToShowGroup takes the plain list of ids. EventGroup needs an event struct for each id,
    // so the argument is replaced below.
    QVariant argument = QVariant::fromValue(ids);
    if (method == "EventGroup"_L1) {
        DBusMenuEventList events;
        for (int id : ids)
            events.append(DBusMenuEvent{id, u"clicked"_s, QDBusVariant(QString()), 0});
        argument = QVariant::fromValue(events);
    }
    const QDBusMessage reply = callItem(u"/MenuBar"_s, menuInterface, method, {argument});
    QList<int> seen;
    for (const QList<QVariant>& click : std::as_const(clicks))
        seen.append(click.first().toInt());
    // Checked before the kind of reply, so the rows that expect an error also prove that no click
    // was reported.
    QCOMPARE(seen, clicked);
    if (!answer) {
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        // There is no answer to compare, and reading *answer below would be undefined here.
        return;
    }
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QList<QList<int>> got;
    for (const QVariant& value : reply.arguments())
        got.append(qdbus_cast<QList<int>>(value));
    QCOMPARE(got, *answer);
}

void TestStatusNotifierItem::menuChangesReachTheHost_data() {
    QTest::addColumn<QList<TrayMenuEntry>>("menu");
    // The lines expected from the recorder: the signal name and, for ItemsPropertiesUpdated, the
    // changed values, the word "removed", then the keys that went back to their default.
    QTest::addColumn<QStringList>("sent");
    // From: 1 "Open Vantel", 2 separator, 3 "Quit Vantel" disabled.
    QTest::newRow("same menu") << QList<TrayMenuEntry>{{7, false, u"Open Vantel"_s, true},
                                                       {8, true, QString(), false},
                                                       {9, false, u"Quit Vantel"_s, false}}
                               << QStringList{};
    // The label of item 1 is sent as a new value. Item 3 becomes enabled, which is the default, so
    // its property is removed and not sent as true.
    QTest::newRow("relabelled and enabled")
        << QList<TrayMenuEntry>{{7, false, u"Hide Vantel"_s, true},
                                {8, true, QString(), false},
                                {9, false, u"Quit Vantel"_s, true}}
        << QStringList{u"ItemsPropertiesUpdated 1:label=Hide Vantel removed 3:enabled"_s};
    // The opposite case: false is not the default, so it is sent as a value and nothing is
    // removed.
    QTest::newRow("disabled") << QList<TrayMenuEntry>{{7, false, u"Open Vantel"_s, false},
                                                      {8, true, QString(), false},
                                                      {9, false, u"Quit Vantel"_s, false}}
                              << QStringList{u"ItemsPropertiesUpdated 1:enabled=false removed"_s};
    // The new entry moves Quit Vantel from position 3 to 4. Ids are positions, so the whole layout
    // has to be announced.
    QTest::newRow("entry added") << QList<TrayMenuEntry>{{7, false, u"Open Vantel"_s, true},
                                                         {8, true, QString(), false},
                                                         {5, false, u"Settings"_s, true},
                                                         {9, false, u"Quit Vantel"_s, false}}
                                 << QStringList{u"LayoutUpdated"_s};
    // The number of entries stays at three, but ids 2 and 3 swap between separator and standard
    // entry, which counts as a new layout.
    QTest::newRow("separator moved") << QList<TrayMenuEntry>{{7, false, u"Open Vantel"_s, true},
                                                             {9, false, u"Quit Vantel"_s, false},
                                                             {8, true, QString(), false}}
                                     << QStringList{u"LayoutUpdated"_s};
}

void TestStatusNotifierItem::menuChangesReachTheHost() {
    QFETCH(QList<TrayMenuEntry>, menu);
    QFETCH(QStringList, sent);
    // The starting menu is set before the recorder is connected, as only the step from this menu
    // to the next is under test.
    item_->setMenu({{7, false, u"Open Vantel"_s, true},
                    {8, true, QString(), false},
                    {9, false, u"Quit Vantel"_s, false}});
    SignalRecorder recorder;
    QVERIFY(QDBusConnection(u"desktop"_s)
                .connect(item_->serviceName(), u"/MenuBar"_s, menuInterface, QString(), &recorder,
                         SLOT(record(QDBusMessage))));
    item_->setMenu(menu);
    // A property call answered after the signals: they have all arrived by then.
    QCOMPARE(callItem(u"/MenuBar"_s, menuInterface, u"GetProperty"_s, {0, u"children-display"_s}).type(),
             QDBusMessage::ReplyMessage);
    QStringList seen;
    for (const QDBusMessage& message : std::as_const(recorder.messages)) {
        QString line = message.member();
        // Only this signal is spelled out. LayoutUpdated is kept as a bare name, so its revision
        // does not matter here.
        if (message.member() == "ItemsPropertiesUpdated"_L1) {
            for (const DBusMenuItem& item : qdbus_cast<DBusMenuItemList>(message.arguments().value(0)))
                for (auto it = item.properties.begin(); it != item.properties.end(); ++it)
                    line += u" %1:%2=%3"_s.arg(item.id).arg(it.key(), it.value().toString());
            // Added even when nothing was removed, so the disabled row ends in "removed" with
            // nothing after it.
            line += u" removed"_s;
            for (const DBusMenuItemKeys& keys : qdbus_cast<DBusMenuItemKeysList>(message.arguments().value(1)))
                line += u" %1:%2"_s.arg(keys.id).arg(keys.properties.join(u','));
        }
        seen.append(line);
    }
    // The whole list is compared, so an unchanged menu must send nothing and a changed one exactly
    // one signal.
    QCOMPARE(seen, sent);
}

// The include below brings in the meta-object code for the Q_OBJECT classes declared in this .cpp.
// It has to stay after them, and its name has to follow that of the source file.
QTEST_MAIN(TestStatusNotifierItem)
#include "tst_status_notifier_item.moc"
