// Each app-side client against its real plug-in handler: a method name or argument key that the
// two sides spell differently fails here, whichever side it is on.
#include "bounded_wait.h"
#include "fake_tray_backend.h"
#include "preferences.h"
#include "preferences/preferences_plugin.h"
#include "screen_retriever.h"
#include "screen_retriever/screen_retriever_plugin.h"
#include "preferences/settings_file.h"
#include "system_tray_plugin.h"
#include "tray_manager.h"
#include "url_launcher.h"
#include "url_launcher/url_launcher_plugin.h"
#include "window_manager.h"
#include "window_manager/window_manager_plugin.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test puts a plug-in on the host end of the connection and its client on the app end, calls
// the client, and checks the effect on the platform side. Plug-in and client live only as long as
// their test, while the connection is a member shared by all of them.
class TestChannelPairs : public QObject {
    Q_OBJECT
private slots:
    void tray();
    void window();
    void preferences();
    void urlLauncher();
    void screens();

private:
    MessengerConnection connection_;
};

void TestChannelPairs::tray() {
    // The plug-in takes ownership; this pointer is kept for reading the records and is good only
    // while the plug-in lives.
    auto* backend = new FakeBackend;
    SystemTrayPlugin plugin(connection_.host(), std::unique_ptr<TrayBackend>(backend));
    TrayManager client(connection_.app());

    waitBounded(client.setTitle(u"12:34"_s));
    QCOMPARE(backend->titles, QStringList{u"12:34"_s});

    QTemporaryDir folder;
    const QString iconPath = folder.filePath(u"icon.png"_s);
    // The client sends a path and the backend receives an image. PNG is lossless, so the red pixel
    // can be compared exactly.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(iconPath, "PNG"));
    waitBounded(client.setIcon(iconPath));
    QCOMPARE(backend->icons.size(), 1);
    QCOMPARE(backend->icons.first().pixelColor(0, 0), QColor(Qt::red));

    waitBounded(client.setContextMenu({{1, TrayMenuItem::Type::Normal, u"Open"_s, false},
                                       {2, TrayMenuItem::Type::Separator, QString(), false},
                                       {3, TrayMenuItem::Type::Normal, u"Quit"_s, true}}));
    // The last flag arrives inverted for the normal items: Open goes in with false and comes out
    // true, Quit the other way round. The separator's stays false.
    QCOMPARE(backend->menus.last(), (QList<TrayMenuEntry>{{1, false, u"Open"_s, true},
                                                          {2, true, QString(), false},
                                                          {3, false, u"Quit"_s, false}}));

    waitBounded(client.popUpContextMenu());
    QCOMPARE(backend->popUps, 1);
    backend->rect = QRect(10, 20, 30, 40);
    // With 1.0 as the argument the numbers come back unchanged, only as a QRectF.
    QCOMPARE(waitBounded(client.getBounds(1.0)), std::optional<QRectF>(QRectF(10, 20, 30, 40)));
    backend->host = false;
    QCOMPARE(waitBounded(client.isHostAvailable()), std::optional<bool>(false));

    // The plug-in's events, each to its signal.
    QSignalSpy down(&client, &TrayManager::trayIconMouseDown);
    QSignalSpy rightDown(&client, &TrayManager::trayIconRightMouseDown);
    QSignalSpy clicks(&client, &TrayManager::trayMenuItemClick);
    QSignalSpy host(&client, &TrayManager::trayHostChanged);
    // Emitted only once all the spies are connected, since a spy records nothing from before it
    // existed.
    emit backend->mouseDown();
    emit backend->rightMouseDown();
    emit backend->menuItemClicked(3);
    emit backend->hostAvailableChanged(true);
    // Waits for the event emitted last; the checks below count on the three earlier ones having
    // arrived by then.
    QTRY_COMPARE(host.size(), 1);
    QCOMPARE(down.size(), 1);
    QCOMPARE(rightDown.size(), 1);
    // One click with one argument: the id 3, which the menu above gave to Quit.
    QCOMPARE(clicks, QList<QList<QVariant>>{{3}});
    QCOMPARE(host.first().first().toBool(), true);
}

void TestChannelPairs::window() {
    // Declared before the plug-in, which is given its address, so the window is destroyed after
    // it.
    QQuickWindow window;
    WindowManagerPlugin plugin(connection_.host(), &window);
    WindowManager client(connection_.app());

    // Four different components, so that two of them swapped on the way would show.
    waitBounded(client.setBackgroundColor(QColor(1, 2, 3, 4)));
    QCOMPARE(window.color(), QColor(1, 2, 3, 4));
    waitBounded(client.setTitle(u"Vantel – 12:34"_s));
    QCOMPARE(window.title(), u"Vantel – 12:34"_s);
    waitBounded(client.setMinimumSize(QSizeF(300, 500), 1.0));
    waitBounded(client.setMaximumSize(QSizeF(400, 700), 1.0));
    QCOMPARE(window.minimumSize(), QSize(300, 500));
    QCOMPARE(window.maximumSize(), QSize(400, 700));
    // Lies between the 300x500 minimum and the 400x700 maximum set above, so neither limit alters
    // it.
    waitBounded(client.setSize(QSizeF(360, 600), 1.0));
    QCOMPARE(window.size(), QSize(360, 600));
    waitBounded(client.setPosition(QPointF(50, 60), 1.0));
    QCOMPARE(window.position(), QPoint(50, 60));
    waitBounded(client.setFullScreen(false));
    QCOMPARE(waitBounded(client.isFullScreen()), false);

    // Shown and hidden here, not through the plug-in, which also hints X11's taskbar.
    QSignalSpy hidden(&client, &WindowManager::hidden);
    window.show();
    window.hide();
    QTRY_COMPARE(hidden.size(), 1);
}

void TestChannelPairs::preferences() {
    // A settings file of its own, apart from the user's and the other tests'.
    QTemporaryDir config;
    // Has to be set before the settings path is first asked for; the check after it stops the test
    // if the path still lies elsewhere, before anything is written.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QVERIFY2(SettingsFile::path().startsWith(config.path()), qPrintable(SettingsFile::path()));
    PreferencesPlugin plugin(connection_.host());
    Preferences client(connection_.app());

    // A key never written gives an empty optional, not an empty text.
    QCOMPARE(waitBounded(client.getString(u"vantel-theme"_s)), std::optional<QString>());
    waitBounded(client.setString(u"vantel-theme"_s, u"dark"_s));
    QCOMPARE(waitBounded(client.getString(u"vantel-theme"_s)), std::optional<QString>(u"dark"_s));
}

void TestChannelPairs::urlLauncher() {
    QList<QUrl> opened;
    // Records the address instead of opening a browser, and returns true to report that the launch
    // worked. The list is declared first because the lambda refers to it.
    UrlLauncherPlugin plugin(connection_.host(), [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    UrlLauncher client(connection_.app());

    waitBounded(client.launch(QUrl(u"https://vantel.app"_s)));
    QCOMPARE(opened, QList<QUrl>{QUrl(u"https://vantel.app"_s)});
}

void TestChannelPairs::screens() {
    ScreenRetrieverPlugin plugin(connection_.host());
    ScreenRetriever client(connection_.app());

    const QList<ScreenArea> displays = waitBounded(client.getAllDisplays());
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Guards the calls to first() below, which need a list with at least one entry.
    QVERIFY(!displays.isEmpty());
    // The primary screen is expected at the head of the list.
    QCOMPARE(displays.first().frame, QRectF(primary->geometry()));
    QCOMPARE(displays.first().workArea, QRectF(primary->availableGeometry()));
    // Where the cursor is depends on the machine, so only the presence of a point is checked.
    QVERIFY(waitBounded(client.getCursorScreenPoint()).has_value());
}

// The window and screen tests need a QGuiApplication, which this main creates.
QTEST_MAIN(TestChannelPairs)
#include "tst_channel_pairs.moc"
