/*
 * Tests SystemTrayPlugin from both ends: app_ plays the app and calls the plugin over a
 * MessengerConnection, while backend_ takes the place of the system tray. Calls go from app_
 * through the plugin and end in the backend's titles, icons and menus lists. Signals emitted on
 * the backend travel the other way and end in events_. Qt Test runs init() and cleanup() around
 * each test and each data row, so these lists start empty every time, while the files in temp_ are
 * shared by all tests.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "fake_tray_backend.h"
#include "method_channel.h"
#include "system_tray_plugin.h"

#include <QBuffer>
#include <QCborArray>
#include <QCborMap>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Wraps the items as {"menu": {"items": [...]}}, the nesting in which setContextMenu takes its
// argument.
QCborMap menuWith(const QCborArray& items) {
    return {{u"menu"_s, QCborMap{{u"items"_s, items}}}};
}

// A QVERIFY that fails in here marks the test as failed but returns only from this helper; the
// caller goes on. The file is flushed and closed when `file` goes out of scope, so the plugin can
// read it afterwards.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// PNG keeps pixels without loss, so a test can compare the picture that reaches the backend with
// the exact colour given here.
QByteArray png(QColor colour) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// Qt Test calls a _data slot before init(), so data rows can hold values and file paths but must
// not touch backend_, app_ or plugin_.
class TestSystemTrayPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void repeatedValuesAreNotSentAgain();
    void malformedCallsChangeNothing_data();
    void malformedCallsChangeNothing();
    void menuItemsBecomeEntries();
    void bounds_data();
    void bounds();
    void pressesAndClicksReachTheApp_data();
    void pressesAndClicksReachTheApp();
    void trayHostComingAndGoingReachesTheApp();

private:
    // Blocks in a nested event loop until the plugin has answered. An answer that takes longer
    // than five seconds fails the test and throws. Events from the plugin can also reach events_
    // during this wait.
    MethodResponse call(const QString& method, const QCborValue& arguments = QCborValue(nullptr)) {
        return waitBounded(app_->invokeMethod(method, arguments));
    }
    QString file(const QString& name) const { return temp_.filePath(name); }

    QTemporaryDir temp_;
    std::unique_ptr<MessengerConnection> connection_;
    std::unique_ptr<MethodChannel> app_;
    QList<MethodCall> events_;
    // Owned by plugin_, which takes it over in init(). This pointer is for looking into the fake
    // and dangles once plugin_ is reset.
    FakeBackend* backend_ = nullptr;
    std::unique_ptr<SystemTrayPlugin> plugin_;
};

// gone.png is deliberately not written here: a row of malformedCallsChangeNothing needs a path
// without a file.
void TestSystemTrayPlugin::initTestCase() {
    writeFile(file(u"red.png"_s), png(Qt::red));
    writeFile(file(u"blue.png"_s), png(Qt::blue));
    writeFile(file(u"notes.txt"_s), "not a picture");
}

// The connection comes first because the plugin and the app's channel are each built on one of its
// ends.
void TestSystemTrayPlugin::init() {
    connection_ = std::make_unique<MessengerConnection>();
    backend_ = new FakeBackend;
    plugin_ = std::make_unique<SystemTrayPlugin>(connection_->host(), std::unique_ptr<TrayBackend>(backend_));
    app_ = std::make_unique<MethodChannel>(connection_->app(), u"tray_manager"_s);
    events_.clear();
    app_->setMethodCallHandler([this](const MethodCall& event, const MethodChannel::Respond& respond) {
        events_.append(event);
        // Each event is a call that expects an answer, so the handler responds even though it only
        // records.
        respond(MethodResponse::success());
    });
}

// The reverse of init(): the plugin and the channel go before the connection whose ends they were
// given.
void TestSystemTrayPlugin::cleanup() {
    plugin_.reset();
    app_.reset();
    connection_.reset();
}

void TestSystemTrayPlugin::repeatedValuesAreNotSentAgain() {
    const QCborMap red{
        {u"iconPath"_s, file(u"red.png"_s)}, {u"isTemplate"_s, false}, {u"iconPosition"_s, u"left"_s}};
    QVERIFY(call(u"setTitle"_s, QCborMap{{u"title"_s, u"25:00"_s}}).isSuccess());
    QVERIFY(call(u"setTitle"_s, QCborMap{{u"title"_s, u"25:00"_s}}).isSuccess());
    QVERIFY(call(u"setIcon"_s, red).isSuccess());
    // Every start rewrites the file with the same picture: it is not sent again.
    writeFile(file(u"red.png"_s), png(Qt::red));
    QVERIFY(call(u"setIcon"_s, red).isSuccess());
    // A running timer renames the title twice a second: the picture stays as sent.
    for (int second = 59; second >= 50; --second)
        QVERIFY(call(u"setTitle"_s, QCborMap{{u"title"_s, u"24:%1"_s.arg(second)}}).isSuccess());
    // One "25:00", as its repeat was dropped, and ten more from "24:59" down to "24:50" make 11.
    QCOMPARE(backend_->titles.size(), 11);
    QCOMPARE(backend_->titles.first(), u"25:00"_s);
    QCOMPARE(backend_->icons.size(), 1);
    QCOMPARE(backend_->icons.first().pixel(0, 0), QColor(Qt::red).rgb());

    // A path alone is enough for setIcon; isTemplate and iconPosition may be left out. Other
    // pixels count as a new picture, so this one is sent.
    QVERIFY(call(u"setIcon"_s, QCborMap{{u"iconPath"_s, file(u"blue.png"_s)}}).isSuccess());
    QCOMPARE(backend_->icons.size(), 2);

    const QCborMap menu =
        menuWith({QCborMap{{u"id"_s, 1}, {u"type"_s, u"normal"_s}, {u"label"_s, u"Open"_s}}});
    // The second call carries an equal menu, so the backend still has a single one.
    QVERIFY(call(u"setContextMenu"_s, menu).isSuccess());
    QVERIFY(call(u"setContextMenu"_s, menu).isSuccess());
    QCOMPARE(backend_->menus.size(), 1);
}

void TestSystemTrayPlugin::malformedCallsChangeNothing_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QCborValue>("arguments");
    QTest::addColumn<QString>("error");
    const QCborMap item{{u"id"_s, 1}, {u"type"_s, u"normal"_s}, {u"label"_s, u"Open"_s}};
    // Copies the valid item and changes one key, so a row fails for that key alone. An undefined
    // value, QCborValue(), removes the key; QCborValue(nullptr) would instead store a null under
    // it.
    const auto itemWith = [&item](const QString& key, const QCborValue& value) {
        QCborMap changed = item;
        if (value.isUndefined())
            changed.remove(key);
        else
            changed.insert(key, value);
        return QCborValue(menuWith({changed}));
    };
    QTest::newRow("no arguments") << u"setTitle"_s << QCborValue(nullptr) << u"bad-arguments"_s;
    QTest::newRow("title not a text")
        << u"setTitle"_s << QCborValue(QCborMap{{u"title"_s, 25}}) << u"bad-arguments"_s;
    QTest::newRow("icon without path")
        << u"setIcon"_s << QCborValue(QCborMap{{u"isTemplate"_s, false}}) << u"bad-arguments"_s;
    // A file that cannot be read and a file that is no picture give different error codes, so the
    // app can tell them apart.
    QTest::newRow("icon file missing")
        << u"setIcon"_s << QCborValue(QCborMap{{u"iconPath"_s, file(u"gone.png"_s)}}) << u"icon-unreadable"_s;
    QTest::newRow("icon not a picture")
        << u"setIcon"_s << QCborValue(QCborMap{{u"iconPath"_s, file(u"notes.txt"_s)}}) << u"bad-icon"_s;
    QTest::newRow("menu without items")
        << u"setContextMenu"_s << QCborValue(QCborMap{{u"menu"_s, QCborMap()}}) << u"bad-arguments"_s;
    QTest::newRow("item without id") << u"setContextMenu"_s << itemWith(u"id"_s, QCborValue())
                                     << u"bad-arguments"_s;
    QTest::newRow("id not an integer")
        << u"setContextMenu"_s << itemWith(u"id"_s, u"open"_s) << u"bad-arguments"_s;
    QTest::newRow("label not a text") << u"setContextMenu"_s << itemWith(u"label"_s, 7) << u"bad-arguments"_s;
    QTest::newRow("unknown item type")
        << u"setContextMenu"_s << itemWith(u"type"_s, u"checkbox"_s) << u"bad-arguments"_s;
}

// The backend is new for each row, so three empty lists prove that this row's call sent nothing
// on.
void TestSystemTrayPlugin::malformedCallsChangeNothing() {
    QFETCH(QString, method);
    QFETCH(QCborValue, arguments);
    QFETCH(QString, error);
    const MethodResponse response = call(method, arguments);
    QCOMPARE(int(response.kind), int(MethodResponse::Kind::Error));
    QCOMPARE(response.errorCode, error);
    QVERIFY(backend_->titles.isEmpty() && backend_->icons.isEmpty() && backend_->menus.isEmpty());
    // A method name the plugin does not know is answered with NotImplemented, not with an error.
    // Asking after the bad call also shows that the plugin still answers.
    QCOMPARE(int(call(u"setTrayTitle"_s).kind), int(MethodResponse::Kind::NotImplemented));
}

void TestSystemTrayPlugin::menuItemsBecomeEntries() {
    const QCborArray items{
        QCborMap{
            {u"id"_s, 1}, {u"type"_s, u"normal"_s}, {u"label"_s, u"Open Vantel"_s}, {u"disabled"_s, false}},
        QCborMap{{u"id"_s, 2}, {u"type"_s, u"separator"_s}},
        QCborMap{
            {u"id"_s, 3}, {u"type"_s, u"normal"_s}, {u"label"_s, u"Quit & leave"_s}, {u"disabled"_s, true}},
    };
    QVERIFY(call(u"setContextMenu"_s, menuWith(items)).isSuccess());
    QCOMPARE(backend_->menus.size(), 1);
    // The last value is the opposite of "disabled": item 1 has false and becomes true, item 3 has
    // true and becomes false. A separator needs no label and gets an empty text and false. The "&"
    // in a label arrives unchanged.
    const QList<TrayMenuEntry> expected{{1, false, u"Open Vantel"_s, true},
                                        {2, true, QString(), false},
                                        {3, false, u"Quit & leave"_s, false}};
    QVERIFY(backend_->menus.first() == expected);
}

void TestSystemTrayPlugin::bounds_data() {
    QTest::addColumn<std::optional<QRect>>("rect");
    QTest::addColumn<QCborValue>("answer");
    QTest::newRow("not known yet") << std::optional<QRect>() << QCborValue(nullptr);
    QTest::newRow("icon in the tray")
        << std::optional<QRect>(QRect(1215, 1, 64, 22))
        << QCborValue(QCborMap{{u"x"_s, 1215}, {u"y"_s, 1}, {u"width"_s, 64}, {u"height"_s, 22}});
}

// An unknown position is still a success, with null as its value. CBOR comparison tells the
// integer 1215 from the double 1215.0, so the numbers must come back as integers.
void TestSystemTrayPlugin::bounds() {
    QFETCH(std::optional<QRect>, rect);
    QFETCH(QCborValue, answer);
    backend_->rect = rect;
    const MethodResponse response = call(u"getBounds"_s, QCborMap{{u"devicePixelRatio"_s, 1.0}});
    QVERIFY(response.isSuccess());
    QCOMPARE(response.value, answer);
}

// The backend does not exist yet when the rows are made, so each row stores a function that is
// handed the backend later.
void TestSystemTrayPlugin::pressesAndClicksReachTheApp_data() {
    QTest::addColumn<std::function<void(TrayBackend&)>>("act");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QCborValue>("arguments");
    QTest::newRow("left press") << std::function([](TrayBackend& b) { emit b.mouseDown(); })
                                << u"onTrayIconMouseDown"_s << QCborValue(nullptr);
    QTest::newRow("left release") << std::function([](TrayBackend& b) { emit b.mouseUp(); })
                                  << u"onTrayIconMouseUp"_s << QCborValue(nullptr);
    QTest::newRow("right press") << std::function([](TrayBackend& b) { emit b.rightMouseDown(); })
                                 << u"onTrayIconRightMouseDown"_s << QCborValue(nullptr);
    QTest::newRow("right release") << std::function([](TrayBackend& b) { emit b.rightMouseUp(); })
                                   << u"onTrayIconRightMouseUp"_s << QCborValue(nullptr);
    QTest::newRow("menu click") << std::function([](TrayBackend& b) { emit b.menuItemClicked(3); })
                                << u"onTrayMenuItemClick"_s << QCborValue(QCborMap{{u"id"_s, 3}});
}

void TestSystemTrayPlugin::pressesAndClicksReachTheApp() {
    QFETCH(std::function<void(TrayBackend&)>, act);
    QFETCH(QString, event);
    QFETCH(QCborValue, arguments);
    act(*backend_);
    // Runs the event loop until the event is in, as it need not have arrived when act() returns.
    // It also guards the first() calls below against an empty list.
    QTRY_COMPARE(events_.size(), 1);
    QCOMPARE(events_.first().method, event);
    QCOMPARE(events_.first().arguments, arguments);
}

void TestSystemTrayPlugin::trayHostComingAndGoingReachesTheApp() {
    // A failed call becomes the text "failed", which equals neither true nor false, so the
    // comparison shows it.
    const auto answer = [this] {
        const MethodResponse response = call(u"isHostAvailable"_s);
        return response.isSuccess() ? response.value : QCborValue(u"failed"_s);
    };
    QCOMPARE(answer(), QCborValue(true));
    for (const bool available : {false, true, false}) {
        // The state changes before the signal, so whoever asks the backend on hearing the signal
        // already gets the new value.
        backend_->host = available;
        emit backend_->hostAvailableChanged(available);
        QCOMPARE(answer(), QCborValue(available));
    }
    QTRY_COMPARE(events_.size(), 3);
    for (qsizetype i = 0; i < events_.size(); ++i) {
        QCOMPARE(events_.at(i).method, u"onTrayHostChanged"_s);
        // The loop above sent false, true, false, so the odd index 1 is the one with true.
        QCOMPARE(events_.at(i).arguments, QCborValue(QCborMap{{u"available"_s, i % 2 == 1}}));
    }
}

// Supplies main() and runs the private slots. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSystemTrayPlugin)
#include "tst_system_tray_plugin.moc"
