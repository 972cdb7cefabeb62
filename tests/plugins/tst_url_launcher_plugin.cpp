/*
 * Checks which addresses a launch call lets through to the opener and how it answers when one is
 * refused or the opener fails. Fixture joins both ends: app sends the call, the plug-in judges the
 * address, and the opener notes it in opened instead of starting a browser. A test builds its own
 * Fixture, so no addresses carry over.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "method_channel.h"
#include "url_launcher/url_launcher_plugin.h"

#include <QCborMap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The plug-in on the host's end with a recording opener instead of the desktop's.
struct Fixture {
    // Member order matters: the plug-in and app are built on this connection and must be destroyed
    // before it. The opener works on this Fixture through a captured this, so a Fixture must stay
    // where it was created.
    MessengerConnection connection;
    QList<QUrl> opened;
    bool openerSucceeds = true;
    UrlLauncherPlugin plugin{connection.host(), [this](const QUrl& url) {
                                 // Noted before the result is returned, so an attempt that fails
                                 // is recorded too.
                                 opened.append(url);
                                 return openerSucceeds;
                             }};
    MethodChannel app{connection.app(), u"url_launcher"_s};

    MethodResponse call(const QString& method, const QCborValue& arguments) {
        return waitBounded(app.invokeMethod(method, arguments));
    }
    MethodResponse launch(const QCborValue& url) { return call(u"launch"_s, QCborMap{{u"url"_s, url}}); }
};
} // namespace

class TestUrlLauncherPlugin : public QObject {
    Q_OBJECT
private slots:
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void desktopFailureIsAnError();
    void unknownMethodIsNotImplemented();
};

// Beyond other schemes, the refused rows cover web addresses without a host, bare names that must
// not be completed to https, and values that are no text at all.
void TestUrlLauncherPlugin::onlyWebAddressesAreOpened_data() {
    QTest::addColumn<QCborValue>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << QCborValue(u"https://vantel.app"_s) << true;
    QTest::newRow("http with path and query") << QCborValue(u"http://example.org/a?b=c"_s) << true;
    QTest::newRow("upper-case scheme") << QCborValue(u"HTTPS://example.org"_s) << true;
    QTest::newRow("file") << QCborValue(u"file:///etc/passwd"_s) << false;
    QTest::newRow("javascript") << QCborValue(u"javascript:alert(1)"_s) << false;
    QTest::newRow("mailto") << QCborValue(u"mailto:someone@example.org"_s) << false;
    QTest::newRow("no host") << QCborValue(u"https://"_s) << false;
    QTest::newRow("relative") << QCborValue(u"vantel.app"_s) << false;
    QTest::newRow("empty") << QCborValue(u""_s) << false;
    QTest::newRow("garbage") << QCborValue(u"ht tp://%%zz"_s) << false;
    QTest::newRow("not a text") << QCborValue(42) << false;
    QTest::newRow("missing") << QCborValue() << false;
}

void TestUrlLauncherPlugin::onlyWebAddressesAreOpened() {
    QFETCH(QCborValue, url);
    QFETCH(bool, opens);
    Fixture f;
    const MethodResponse response = f.launch(url);
    QCOMPARE(response.kind, opens ? MethodResponse::Kind::Success : MethodResponse::Kind::Error);
    if (opens) {
        QCOMPARE(f.opened.size(), 1);
        // QUrl lower-cases the scheme while parsing, so the HTTPS row compares equal to an address
        // that went through QUrl in the plug-in.
        QCOMPARE(f.opened.first(), QUrl(url.toString()));
    } else {
        QVERIFY(f.opened.isEmpty());
    }
}

void TestUrlLauncherPlugin::desktopFailureIsAnError() {
    Fixture f;
    f.openerSucceeds = false;
    // The address itself is acceptable, as the https row shows, so the error can only come from
    // the opener's false.
    QCOMPARE(f.launch(u"https://vantel.app"_s).kind, MethodResponse::Kind::Error);
}

void TestUrlLauncherPlugin::unknownMethodIsNotImplemented() {
    Fixture f;
    // A valid address is sent on purpose: the refusal must be due to the method name.
    QCOMPARE(f.call(u"canLaunch"_s, QCborMap{{u"url"_s, u"https://vantel.app"_s}}).kind,
             MethodResponse::Kind::NotImplemented);
    QVERIFY(f.opened.isEmpty());
}

// An application without GUI is enough, since the opener is replaced and no desktop is asked.
QTEST_GUILESS_MAIN(TestUrlLauncherPlugin)
#include "tst_url_launcher_plugin.moc"
