/*
 * Checks that app::applyWindowOptions sends its window calls in a fixed order and stops at the
 * first one that fails. The window channel of a TestPlatform records each call and gives prepared
 * answers, so a test sets the answers, runs the sequence to its end and then reads the recording.
 * The order is compared through signatures, which hold only method and argument names, so the
 * argument values are compared separately afterwards.
 */
#include "app_main.h"
#include "bounded_wait.h"
#include "method_codec.h"
#include "test_platform.h"

#include <QCborMap>
#include <QTest>

class TestAppMain : public QObject {
    Q_OBJECT
private slots:
    void windowOptionsInOrder_data();
    void windowOptionsInOrder();
    void aFailingOptionStopsTheSequence();
};

void TestAppMain::windowOptionsInOrder_data() {
    QTest::addColumn<QString>("startState");
    QTest::addColumn<QStringList>("leaveState");
    QTest::newRow("normal") << QString() << QStringList();
    // The second column is the one extra call expected straight after the query that answered
    // true.
    QTest::newRow("full screen") << QStringLiteral("isFullScreen") << QStringList{"setFullScreen(isFullScreen)"};
    QTest::newRow("maximised") << QStringLiteral("isMaximized") << QStringList{"unmaximize()"};
    QTest::newRow("minimised") << QStringLiteral("isMinimized") << QStringList{"restore()"};
}

void TestAppMain::windowOptionsInOrder() {
    QFETCH(QString, startState);
    QFETCH(QStringList, leaveState);
    TestPlatform platform;
    // At most one of the three queries answers true, so a row tests leaving a single state. The
    // answers must be set before the sequence runs, because it asks them on the way.
    for (const char* query : {"isFullScreen", "isMaximized", "isMinimized"})
        platform.windowManager.setResponse(QString::fromLatin1(query),
                                           MethodResponse::success(startState == QLatin1String(query)));

    waitBounded(app::applyWindowOptions(platform.scope));

    QStringList expected{"ensureInitialized()", "waitUntilReadyToShow()",
                         "setTitleBarStyle(titleBarStyle,windowButtonVisibility)", "isFullScreen()"};
    // All three queries are expected in every row. A state that was left adds its call between its
    // own query and the next one, so "maximised" gives isMaximized(), unmaximize(), isMinimized().
    if (startState == QLatin1String("isFullScreen"))
        expected += leaveState;
    expected += "isMaximized()";
    if (startState == QLatin1String("isMaximized"))
        expected += leaveState;
    expected += "isMinimized()";
    if (startState == QLatin1String("isMinimized"))
        expected += leaveState;
    expected += QStringList{"setBounds(animate,devicePixelRatio,height,width)",
                            "setMinimumSize(devicePixelRatio,height,width)",
                            "setMaximumSize(devicePixelRatio,height,width)",
                            "setBackgroundColor(backgroundColorA,backgroundColorB,backgroundColorG,backgroundColorR)",
                            "setSkipTaskbar(isSkipTaskbar)", "setHasShadow(hasShadow)"};
    QCOMPARE(platform.windowManager.signatures(), expected);

    const auto argsOf = [&](const QString& method) {
        for (const MethodCall& call : platform.windowManager.calls)
            if (call.method == method)
                return call.arguments.toMap();
        // A call that was not made yields an empty map, so the lookups below fall back to their
        // defaults.
        return QCborMap();
    };
    QCOMPARE(argsOf("setTitleBarStyle").value("titleBarStyle").toString(), QStringLiteral("hidden"));
    // The default passed to toBool is the opposite of the expected value, so a missing argument
    // fails instead of passing as false. The -1 for the alpha value below works the same way.
    QCOMPARE(argsOf("setTitleBarStyle").value("windowButtonVisibility").toBool(true), false);
    // Minimum, maximum and actual size are all 360 x 750, which leaves the window no room to be
    // resized.
    for (const char* method : {"setBounds", "setMinimumSize", "setMaximumSize"}) {
        QCOMPARE(argsOf(method).value("width").toDouble(), 360.0);
        QCOMPARE(argsOf(method).value("height").toDouble(), 750.0);
    }
    QCOMPARE(argsOf("setBounds").value("animate").toBool(true), false);
    QCOMPARE(argsOf("setBackgroundColor").value("backgroundColorA").toInteger(-1), 0);
    QCOMPARE(argsOf("setSkipTaskbar").value("isSkipTaskbar").toBool(), true);
    QCOMPARE(argsOf("setHasShadow").value("hasShadow").toBool(), true);
    if (!leaveState.isEmpty() && startState == QLatin1String("isFullScreen"))
        QCOMPARE(argsOf("setFullScreen").value("isFullScreen").toBool(true), false);
}

void TestAppMain::aFailingOptionStopsTheSequence() {
    TestPlatform platform;
    platform.windowManager.setResponse("setMinimumSize", MethodResponse::error("E", "refused"));
    // The error answer to one call comes out of the awaited task as a MethodError.
    QVERIFY_THROWS_EXCEPTION(MethodError, waitBounded(app::applyWindowOptions(platform.scope)));
    // In the full order setMaximumSize comes next, so a last entry of setMinimumSize shows that
    // nothing was sent after the refusal.
    QCOMPARE(platform.windowManager.methods().last(), QStringLiteral("setMinimumSize"));
}

QTEST_GUILESS_MAIN(TestAppMain)
#include "tst_app_main.moc"
