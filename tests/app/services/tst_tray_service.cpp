/*
 * Tests the tray service through its messages to and from a recorded host channel: what an
 * installation sends, how refusals are handled, and how incoming events become callback calls.
 * Before each test `init()` builds a fresh temporary folder, platform and log capture, and
 * `cleanup()` takes them down. A typical test sets canned answers, installs the tray with a
 * counting Callbacks object, sends events and then reads the counters and recorded calls. The icon
 * request may still be on its way when the tray's own init has finished, so tests that need it
 * poll for it.
 */
#include "bounded_wait.h"
#include "log_capture.h"
#include "test_platform.h"
#include "tray_icon_generator.h"
#include "tray_service.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Only the start of the line; the test also wants the error's own text after it.
const QString iconLogPrefix = u"[TrayService] icon generation failed — using title only: "_s;

// Counts what the tray's callbacks were asked to do.
struct Callbacks {
    int toggles = 0;
    int quits = 0;

    // The callbacks hold `this`, so the object must outlive every event that can still reach them.
    std::function<void()> onQuit() {
        return [this] { ++quits; };
    }
    // The coroutine has no point at which it suspends, so the count has already gone up when the
    // call returns.
    std::function<QCoro::Task<>()> onToggle() {
        return [this]() -> QCoro::Task<> {
            ++toggles;
            co_return;
        };
    }
};

void waitForInit(TrayService& tray, Callbacks& callbacks) {
    waitBounded(tray.init(callbacks.onQuit(), callbacks.onToggle()));
}

// Gives the first match. Without one it returns a default call, so a missing request shows up as a
// failed comparison of its arguments.
MethodCall callTo(const RecordingChannel& channel, const QString& method) {
    for (const MethodCall& call : channel.calls)
        if (call.method == method)
            return call;
    return {};
}

// Plays the host's side and waits until the tray has answered; the answer is dropped, so a test
// that needs it calls `channel.send()` itself.
void send(RecordingChannel& channel, const QString& method,
          const QCborValue& arguments = QCborValue(nullptr)) {
    waitBounded(channel.send(method, arguments));
}
} // namespace

class TestTrayService : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void installsTitleThenIconThenMenu_data();
    void installsTitleThenIconThenMenu();
    void failingIconLogsOnceAndTheRestWorks_data();
    void failingIconLogsOnceAndTheRestWorks();
    void aRuntimeFolderThatTakesNoFolderGivesWayToTheCache();
    void failingMenuIsSilent();
    void refusedTitleFailsInitBeforeIconAndMenu();
    void setTitleKeepsTheTextWhenTheTrayRefuses();
    void events_data();
    void events();
    void eventsWithoutCallbacksOrAfterDisposeDoNothing();

private:
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<TestPlatform> platform_;
    // Not owned: it belongs to the platform's scope and is dangling once `platform_` is reset,
    // until the next init() sets it again.
    TrayService* tray_ = nullptr;
    std::unique_ptr<LogCapture> log_;
};

void TestTrayService::init() {
    // The icon file goes to the session's runtime folder: a private one per test.
    temp_ = std::make_unique<QTemporaryDir>();
    // The variable holds for the whole process, so it is set anew for each test; the previous
    // test's folder is already deleted.
    qputenv("XDG_RUNTIME_DIR", temp_->path().toUtf8());
    platform_ = std::make_unique<TestPlatform>();
    tray_ = &platform_->scope.read(trayService);
    log_ = std::make_unique<LogCapture>("vantel.tray");
}

// Undoes init() in reverse: the folder goes last, so it still exists while the platform and its
// tray service are taken down.
void TestTrayService::cleanup() {
    log_.reset();
    platform_.reset();
    temp_.reset();
}

void TestTrayService::installsTitleThenIconThenMenu_data() {
    QTest::addColumn<QString>("earlierTitle");
    QTest::addColumn<QString>("expectedTitle");
    // Without an earlier title the tray starts with "25:00".
    QTest::newRow("first start") << QString() << u"25:00"_s;
    QTest::newRow("title given before init") << u"12:34"_s << u"12:34"_s;
}

void TestTrayService::installsTitleThenIconThenMenu() {
    QFETCH(QString, earlierTitle);
    QFETCH(QString, expectedTitle);
    RecordingChannel& channel = platform_->trayManager;
    if (!earlierTitle.isEmpty()) {
        waitBounded(tray_->setTitle(earlierTitle));
        // Removes the earlier setTitle, so that the first recorded call below is the one made by
        // init.
        channel.clear();
    }
    Callbacks callbacks;
    waitForInit(*tray_, callbacks);
    QTRY_VERIFY(channel.methods().contains(u"setIcon"_s));

    // The title comes first; icon and menu may then arrive in either order.
    QStringList signatures = channel.signatures();
    // A signature includes the argument names, so an extra or missing argument fails as well.
    // Taking the title out leaves just the two requests whose order is free.
    QCOMPARE(signatures.takeFirst(), u"setTitle(title)"_s);
    signatures.sort();
    QCOMPARE(signatures,
             (QStringList{u"setContextMenu(menu)"_s, u"setIcon(iconPath,iconPosition,isTemplate)"_s}));
    QCOMPARE(channel.calls[0].arguments.toMap().value("title"_L1).toString(), expectedTitle);

    const QCborMap icon = callTo(channel, u"setIcon"_s).arguments.toMap();
    const QString path = temp_->filePath(u"vantel/vantel_tray_icon.png"_s);
    QCOMPARE(icon.value("iconPath"_L1).toString(), path);
    // Another user can neither read the folder nor put anything in the icon's place.
    QCOMPARE(QFileInfo(temp_->filePath(u"vantel"_s)).permissions() & 0x0077, QFile::Permissions());
    // Compared as a CBOR value because a missing key would read as false through toBool().
    QCOMPARE(icon.value("isTemplate"_L1), QCborValue(false));
    QCOMPARE(icon.value("iconPosition"_L1).toString(), u"left"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // By the time setIcon is sent the file must be complete. Comparing with a second run also
    // relies on the generator giving the same bytes each time.
    QCOMPARE(file.readAll(), waitBounded(generateTrayIconPng()));

    const QCborArray items = callTo(channel, u"setContextMenu"_s)
                                 .arguments.toMap()
                                 .value("menu"_L1)
                                 .toMap()
                                 .value("items"_L1)
                                 .toArray();
    // Each entry is flattened to "type:label"; the separator has no label, which leaves
    // "separator:".
    QStringList menu;
    for (const QCborValue& item : items) {
        const QCborMap m = item.toMap();
        // Only the type is checked here; which id triggers what is covered by the rows of
        // events_data().
        QVERIFY(m.value("id"_L1).isInteger());
        QCOMPARE(m.value("disabled"_L1), QCborValue(false));
        menu.append(m.value("type"_L1).toString() + u":"_s + m.value("label"_L1).toString());
    }
    QCOMPARE(menu, (QStringList{u"normal:Open Vantel"_s, u"separator:"_s, u"normal:Quit Vantel"_s}));
    QVERIFY(log_->lines.isEmpty());
}

void TestTrayService::failingIconLogsOnceAndTheRestWorks_data() {
    QTest::addColumn<bool>("trayRefusesIcon");
    QTest::newRow("tray refuses the icon") << true;
    QTest::newRow("icon file cannot be written") << false;
}

void TestTrayService::failingIconLogsOnceAndTheRestWorks() {
    QFETCH(bool, trayRefusesIcon);
    RecordingChannel& channel = platform_->trayManager;
    if (trayRefusesIcon)
        channel.setResponse(u"setIcon"_s, MethodResponse::error(u"bad-icon"_s, u"no such image"_s));
    else
        QVERIFY(QDir(temp_->path()).mkpath(u"vantel/vantel_tray_icon.png"_s)); // a folder where the file goes

    Callbacks callbacks;
    waitForInit(*tray_, callbacks);
    // The log line marks the end of the icon attempt, which waitForInit() does not wait for.
    QTRY_COMPARE(log_->lines.size(), 1);
    QVERIFY2(log_->lines[0].startsWith(iconLogPrefix) && log_->lines[0].size() > iconLogPrefix.size(),
             qPrintable(log_->lines[0]));
    // Both failures log alike, but only the refusal gets as far as sending setIcon; without a file
    // there is no request.
    QCOMPARE(channel.methods().contains(u"setIcon"_s), trayRefusesIcon);
    QVERIFY(channel.methods().contains(u"setTitle"_s));
    QVERIFY(channel.methods().contains(u"setContextMenu"_s));

    send(channel, u"onTrayIconMouseDown"_s);
    // Id 3 is the Quit entry. The menu has to work although the icon failed.
    send(channel, u"onTrayMenuItemClick"_s, QCborMap{{u"id"_s, 3}});
    QCOMPARE(callbacks.toggles, 1);
    QCOMPARE(callbacks.quits, 1);
    waitBounded(tray_->setTitle(u"24:59"_s));
    QCOMPARE(channel.calls.last().arguments.toMap().value("title"_L1).toString(), u"24:59"_s);
    // The later events and title change must not log the icon failure again.
    QCOMPARE(log_->lines.size(), 1);
}

void TestTrayService::aRuntimeFolderThatTakesNoFolderGivesWayToTheCache() {
    // A file where the folder would go: nothing can be made there (the same for root as for a user).
    QFile inTheWay(temp_->filePath(u"vantel"_s));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    const QString cache = temp_->filePath(u"cache"_s);
    // Set before init, since the service looks for a folder while it installs the icon.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    Callbacks callbacks;
    waitForInit(*tray_, callbacks);
    QTRY_VERIFY(platform_->trayManager.methods().contains(u"setIcon"_s));
    const QString path =
        callTo(platform_->trayManager, u"setIcon"_s).arguments.toMap().value("iconPath"_L1).toString();
    // Unset before the remaining checks, because a failing check returns at once and would leave
    // the variable to later tests.
    qunsetenv("XDG_CACHE_HOME");
    // The added slash makes sure the file lies inside the cache folder, not in a sibling whose
    // name merely starts the same way.
    QVERIFY2(path.startsWith(cache + u'/') && QFileInfo(path).isFile(), qPrintable(path));
    // The icon must be the only file there, with no temporary one left beside it.
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files), QStringList{u"vantel_tray_icon.png"_s});
    // The mask 0x0077 covers the group and other bits, so zero means that only the owner has
    // access.
    QCOMPARE(QFileInfo(QFileInfo(path).path()).permissions() & 0x0077, QFile::Permissions());
    // Falling back to the cache is not a failure and logs nothing.
    QVERIFY(log_->lines.isEmpty());
}

void TestTrayService::failingMenuIsSilent() {
    RecordingChannel& channel = platform_->trayManager;
    channel.setResponse(u"setContextMenu"_s, MethodResponse::error(u"no-menu"_s));
    Callbacks callbacks;
    // A refused menu does not make init throw, unlike a refused title.
    waitForInit(*tray_, callbacks);
    QTRY_VERIFY(channel.methods().contains(u"setIcon"_s));

    // No menu is installed, so no menu entry can act; the left press still toggles.
    send(channel, u"onTrayMenuItemClick"_s, QCborMap{{u"id"_s, 3}});
    send(channel, u"onTrayIconMouseDown"_s);
    QCOMPARE(callbacks.quits, 0);
    QCOMPARE(callbacks.toggles, 1);
    QVERIFY(log_->lines.isEmpty());
}

void TestTrayService::refusedTitleFailsInitBeforeIconAndMenu() {
    RecordingChannel& channel = platform_->trayManager;
    channel.setResponse(u"setTitle"_s, MethodResponse::error(u"no-tray"_s));
    Callbacks callbacks;
    // The refusal comes out of init as a MethodError, rethrown by the wait.
    QVERIFY_THROWS_EXCEPTION(MethodError, waitBounded(tray_->init(callbacks.onQuit(), callbacks.onToggle())));
    // Lets any request still queued go out, so that the check below would see an icon or menu sent
    // after the failure.
    QCoreApplication::processEvents();
    QCOMPARE(channel.methods(), QStringList{u"setTitle"_s});
}

void TestTrayService::setTitleKeepsTheTextWhenTheTrayRefuses() {
    RecordingChannel& channel = platform_->trayManager;
    channel.setResponse(u"setTitle"_s, MethodResponse::error(u"no-tray"_s));
    // Here the refusal is swallowed: setTitle() neither throws nor logs, yet it keeps the text.
    waitBounded(tray_->setTitle(u"Done! 🍅"_s));
    QCOMPARE(tray_->title(), u"Done! 🍅"_s);
    QVERIFY(log_->lines.isEmpty());

    // The next installation carries the kept text.
    channel.setResponse(u"setTitle"_s, MethodResponse::success());
    // Drops the refused setTitle, so that the first call below is the one from init.
    channel.clear();
    Callbacks callbacks;
    waitForInit(*tray_, callbacks);
    QCOMPARE(channel.calls[0].arguments.toMap().value("title"_L1).toString(), u"Done! 🍅"_s);
}

void TestTrayService::events_data() {
    QTest::addColumn<QString>("event");
    // An id of -1 marks an event without a menu entry; it is sent with null arguments.
    QTest::addColumn<int>("menuId");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<int>("quits");
    QTest::addColumn<int>("popUps");
    QTest::newRow("left press toggles") << u"onTrayIconMouseDown"_s << -1 << 1 << 0 << 0;
    QTest::newRow("left release does nothing") << u"onTrayIconMouseUp"_s << -1 << 0 << 0 << 0;
    QTest::newRow("right press opens the menu") << u"onTrayIconRightMouseDown"_s << -1 << 0 << 0 << 1;
    QTest::newRow("right release does nothing") << u"onTrayIconRightMouseUp"_s << -1 << 0 << 0 << 0;
    // Ids 1, 2 and 3 follow the menu's order: Open, separator, Quit.
    QTest::newRow("Open Vantel toggles") << u"onTrayMenuItemClick"_s << 1 << 1 << 0 << 0;
    QTest::newRow("separator does nothing") << u"onTrayMenuItemClick"_s << 2 << 0 << 0 << 0;
    QTest::newRow("Quit Vantel quits") << u"onTrayMenuItemClick"_s << 3 << 0 << 1 << 0;
    QTest::newRow("unknown id does nothing") << u"onTrayMenuItemClick"_s << 42 << 0 << 0 << 0;
}

void TestTrayService::events() {
    QFETCH(QString, event);
    QFETCH(int, menuId);
    QFETCH(int, toggles);
    QFETCH(int, quits);
    QFETCH(int, popUps);
    RecordingChannel& channel = platform_->trayManager;
    Callbacks callbacks;
    waitForInit(*tray_, callbacks);
    QTRY_VERIFY(channel.methods().contains(u"setIcon"_s));
    channel.clear();

    const QCborValue arguments = menuId < 0 ? QCborValue(nullptr) : QCborValue(QCborMap{{u"id"_s, menuId}});
    const MethodResponse answer = waitBounded(channel.send(event, arguments));
    // The tray answers with success even where it does nothing, as for the unknown id 42.
    QVERIFY(answer.isSuccess());
    // Rows that expect 0 would pass at once, so pending work gets a chance to run before the
    // counts are read.
    QCoreApplication::processEvents();
    QCOMPARE(callbacks.toggles, toggles);
    QCOMPARE(callbacks.quits, quits);
    QTRY_COMPARE(channel.methods().count(u"popUpContextMenu"_s), popUps);
}

void TestTrayService::eventsWithoutCallbacksOrAfterDisposeDoNothing() {
    RecordingChannel& channel = platform_->trayManager;
    // Calling an empty std::function would throw, so the tray has to check for a callback before
    // it acts on the events below.
    waitBounded(tray_->init({}, {}));
    for (int id : {1, 3})
        send(channel, u"onTrayMenuItemClick"_s, QCborMap{{u"id"_s, id}});
    send(channel, u"onTrayIconMouseDown"_s);

    Callbacks callbacks;
    // A second init on the same service hands over working callbacks; the zero counts below are
    // then due to dispose() alone.
    waitForInit(*tray_, callbacks);
    tray_->dispose();
    channel.clear();
    send(channel, u"onTrayIconMouseDown"_s);
    send(channel, u"onTrayIconRightMouseDown"_s);
    send(channel, u"onTrayMenuItemClick"_s, QCborMap{{u"id"_s, 3}});
    QCoreApplication::processEvents();
    QCOMPARE(callbacks.toggles, 0);
    QCOMPARE(callbacks.quits, 0);
    // Looks for the pop-up alone, not for an empty recording, since the icon request from init may
    // still arrive after the clear.
    QVERIFY(!channel.methods().contains(u"popUpContextMenu"_s));
}

QTEST_GUILESS_MAIN(TestTrayService)
#include "tst_tray_service.moc"
