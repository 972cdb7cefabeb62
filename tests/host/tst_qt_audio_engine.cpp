#include "bell_synth.h"
#include "qt_audio_engine.h"

#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The sound server here accepts the connection and then never says a word, the case in which
// Qt's own sink would wait forever. Every start has to come back (else this test runs into its
// CTest timeout) and report the strike as failed.
class TestQtAudioEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aServerThatNeverAnswersFailsEveryStrike();

private:
    QTemporaryDir folder_;
    QLocalServer silentServer_;
};

void TestQtAudioEngine::initTestCase() {
    QVERIFY(folder_.isValid());
    const QString socket = folder_.filePath(u"native"_s);
    // Listening is enough for the client's connect to succeed; nothing ever reads from it.
    QVERIFY(silentServer_.listen(socket));
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

void TestQtAudioEngine::aServerThatNeverAnswersFailsEveryStrike() {
    const std::vector<float> strike = synthesizeBellStrike();
    // The first start waits while the sound thread connects; the second finds it still stuck.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QtAudioEngine engine;
        QString error;
        QVERIFY(!engine.start(strike, kBellSampleRate, &error));
        QCOMPARE(error, u"timed out waiting for the sound output"_s);
        engine.stop();
    }
}

QTEST_GUILESS_MAIN(TestQtAudioEngine)
#include "tst_qt_audio_engine.moc"
