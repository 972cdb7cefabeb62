/*
 * Checks bell requests end to end, from a method call on the app side of a messenger connection to
 * the player on the host side. Each table row gives a method name, its arguments and whether the
 * window still exists, together with the player calls and the kind of reply expected. The test
 * installs the handler on a fake window, may destroy that window, sends one call and waits for its
 * answer. It then compares the reply and a shared log, to which the fake player appends a line per
 * operation.
 */
#include "audio_channel.h"
#include "binary_messenger.h"
#include "bounded_wait.h"

#include <QCborMap>
#include <QTest>

#include <memory>

namespace {

// Records the bell operations it is asked for in a log that outlives it.
struct FakePlayer {
    QStringList* log;
    void startBell(double gain) { log->append(withGain(QStringLiteral("startBell"), gain)); }
    void stopBell() { log->append(QStringLiteral("stopBell")); }
    void strikeBell(double gain) { log->append(withGain(QStringLiteral("strikeBell"), gain)); }
    // A gain of exactly 1.0 leaves the name bare, so a plain "startBell" in the table means full
    // gain, while 0.5 is logged as "startBell 0.5".
    static QString withGain(const QString& name, double gain) {
        return gain == 1.0 ? name : name + QStringLiteral(" %1").arg(gain);
    }
};

// Stands in for the main window: the handler reaches the player through it.
class FakeWindow : public QObject {
public:
    explicit FakeWindow(QStringList* log)
        : audioPlayer(std::make_unique<FakePlayer>(FakePlayer{log})) {}
    // The window owns the player, so destroying the window destroys both; only the log, held by
    // pointer, remains.
    const std::unique_ptr<FakePlayer> audioPlayer;
};

using Kind = MethodResponse::Kind;

} // namespace

// This specialises a Qt template, so it must stand at global scope, outside the anonymous
// namespace. It lets the reply kind be a column type.
Q_DECLARE_METATYPE(MethodResponse::Kind)

class TestAudioChannel : public QObject {
    Q_OBJECT
private slots:
    void answersBellRequests_data();
    void answersBellRequests();
};

void TestAudioChannel::answersBellRequests_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QCborValue>("arguments");
    QTest::addColumn<bool>("windowGone");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<Kind>("reply");

    const QCborValue none(nullptr);
    const QCborValue someArguments(QCborMap{{QStringLiteral("volume"), 0.5}, {QStringLiteral("loop"), true}});
    const QStringList nothing;
    QTest::newRow("startBell") << "startBell" << none << false << QStringList{"startBell"} << Kind::Success;
    QTest::newRow("stopBell") << "stopBell" << none << false << QStringList{"stopBell"} << Kind::Success;
    QTest::newRow("startBell with a volume and more")
        << "startBell" << someArguments << false << QStringList{"startBell 0.5"} << Kind::Success;
    const auto volume = [](const QCborValue& value) { return QCborValue(QCborMap{{QStringLiteral("volume"), value}}); };
    QTest::newRow("strikeBell") << "strikeBell" << volume(0.25) << false << QStringList{"strikeBell 0.25"}
                                << Kind::Success;
    QTest::newRow("strikeBell without arguments") << "strikeBell" << none << false << QStringList{"strikeBell"}
                                                  << Kind::Success;
    // Gain is limited to the range 0 to 1: 3 arrives as 1.0 and is logged without a number, and
    // -0.5 in the next row arrives as 0.
    QTest::newRow("volume above the full level") << "startBell" << volume(3) << false << QStringList{"startBell"}
                                                 << Kind::Success;
    QTest::newRow("negative volume") << "strikeBell" << volume(-0.5) << false << QStringList{"strikeBell 0"}
                                     << Kind::Success;
    // Text is not parsed as a number. The bell rings at full gain, otherwise the log would read
    // "startBell 0.5".
    QTest::newRow("volume as text") << "startBell" << volume(QStringLiteral("0.5")) << false
                                    << QStringList{"startBell"} << Kind::Success;
    QTest::newRow("strikeBell, window gone") << "strikeBell" << none << true << nothing << Kind::Success;
    QTest::newRow("stopBell with a text argument")
        << "stopBell" << QCborValue(QStringLiteral("now")) << false << QStringList{"stopBell"} << Kind::Success;
    QTest::newRow("other letter case") << "StartBell" << none << false << nothing << Kind::NotImplemented;
    QTest::newRow("upper case") << "STOPBELL" << none << false << nothing << Kind::NotImplemented;
    QTest::newRow("empty name") << "" << none << false << nothing << Kind::NotImplemented;
    QTest::newRow("trailing space") << "startBell " << none << false << nothing << Kind::NotImplemented;
    QTest::newRow("startBell, window gone") << "startBell" << none << true << nothing << Kind::Success;
    QTest::newRow("stopBell, window gone") << "stopBell" << none << true << nothing << Kind::Success;
    // A known name succeeds silently without a window, but an unknown one is still refused.
    QTest::newRow("unknown name, window gone") << "ringBell" << none << true << nothing << Kind::NotImplemented;
}

void TestAudioChannel::answersBellRequests() {
    QFETCH(QString, method);
    QFETCH(QCborValue, arguments);
    QFETCH(bool, windowGone);
    QFETCH(QStringList, played);
    QFETCH(Kind, reply);

    MessengerConnection connection;
    // Declared before the window, so it is destroyed after the player that points to it.
    QStringList log;
    auto window = std::make_unique<FakeWindow>(&log);
    installAudioChannel(connection.host(), window.get());
    // Destroyed after the handler was installed with its pointer, and before the call is sent.
    if (windowGone)
        window.reset();

    const MethodChannel app(connection.app(), QStringLiteral("com.vantel/audio"));
    const MethodResponse response = waitBounded(app.invokeMethod(method, arguments));
    QCOMPARE(response.kind, reply);
    if (reply == Kind::Success)
        QCOMPARE(response.value, QCborValue(nullptr));
    QCOMPARE(log, played);
}

QTEST_GUILESS_MAIN(TestAudioChannel)
#include "tst_audio_channel.moc"
