/*
 * Sends setString to the preferences plugin over a method channel and then reads the settings file
 * from disk to see what was really stored. Each test joins a plugin on the host end of a
 * connection with a channel on the app end. The tests share one settings file, which initTestCase
 * first moves to Qt's test location and clears.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "method_channel.h"
#include "preferences/preferences_plugin.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Asks QSettings for the path on each call, so it follows the test mode once that is on.
QString settingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"vantel"_s, u"vantel"_s).fileName();
}

MethodResponse setString(const MethodChannel& channel, const QString& key, const QString& value) {
    QCborMap arguments;
    arguments.insert(u"key"_s, key);
    arguments.insert(u"value"_s, value);
    return waitBounded(channel.invokeMethod(u"setString"_s, arguments));
}

// The text under `key` as a new reader of the file on disk finds it: a copy under another
// name, so no cached parse of the original file can stand in for the disk.
QVariant onDisk(const QString& key) {
    const QString copy = QDir::temp().filePath(u"vantel-settings-copy-%1.conf"_s.arg(QCoreApplication::applicationPid()));
    // QFile::copy refuses to overwrite, so a leftover copy has to go first.
    QFile::remove(copy);
    // With no settings file the result is an invalid QVariant, which fails the type check in the
    // tests.
    if (!QFile::copy(settingsFile(), copy))
        return QVariant();
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

} // namespace

class TestPreferencesPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsReachTheDiskUnchanged_data();
    void textsReachTheDiskUnchanged();
    void aWriteAfterAFailedOneReportsItsOwnOutcome();
};

void TestPreferencesPlugin::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Ends the setup before the remove below if the path is not a test one, so a user's real
    // settings are not deleted.
    QVERIFY2(settingsFile().contains(u"qttest"_s), qPrintable(settingsFile()));
    QFile::remove(settingsFile());
}

void TestPreferencesPlugin::textsReachTheDiskUnchanged_data() {
    QTest::addColumn<QString>("text");
    // The stored lists are JSON: commas, quotes and brackets are the everyday case.
    QTest::newRow("task list") << uR"([{"id":"1","text":"milk, eggs","createdAt":"2026-06-05T12:00:00.000"},{"id":"2"}])"_s;
    QTest::newRow("empty list") << u"[]"_s;
    // A null QString compares equal to an empty one, so this row asks for an empty text that still
    // has the type QString.
    QTest::newRow("empty text") << QString();
    // QSettings marks its own encoded values with a leading at sign, so plain text like this needs
    // escaping.
    QTest::newRow("leading at sign") << u"@Variant(garbage)"_s;
    QTest::newRow("blanks around") << u"  spaced  "_s;
    QTest::newRow("comment and section marks") << u";#[General]="_s;
    // Mixes real line breaks with a backslash followed by a letter; the two must not be confused
    // on reading.
    QTest::newRow("line breaks and backslashes") << u"one\ntwo\\r\r\\n"_s;
    QTest::newRow("non-ASCII and emoji") << u"Grüße 日本 🍅"_s;
    QTest::newRow("dark") << u"dark"_s;
}

void TestPreferencesPlugin::textsReachTheDiskUnchanged() {
    QFETCH(QString, text);
    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    const MethodChannel channel(connection.app(), u"preferences"_s);

    QCOMPARE(setString(channel, u"vantel-tasks"_s, text).kind, MethodResponse::Kind::Success);

    const QVariant stored = onDisk(u"vantel-tasks"_s);
    // Checked before the text, because an unquoted comma in an INI value reads back as a string
    // list.
    QCOMPARE(stored.typeId(), QMetaType::QString);
    QCOMPARE(stored.toString(), text);
}

void TestPreferencesPlugin::aWriteAfterAFailedOneReportsItsOwnOutcome() {
    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    const MethodChannel channel(connection.app(), u"preferences"_s);
    // A successful write first, so that the settings folder exists to be removed.
    QCOMPARE(setString(channel, u"vantel-theme"_s, u"light"_s).kind, MethodResponse::Kind::Success);

    // A file where the settings folder should be: no write can land (even for root).
    const QString folder = QFileInfo(settingsFile()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const MethodResponse failed = setString(channel, u"vantel-tasks"_s, u"[]"_s);
    QCOMPARE(failed.kind, MethodResponse::Kind::Error);
    QCOMPARE(failed.errorCode, u"write-failed"_s);

    // The blocking file must go before a folder can take its name again.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(setString(channel, u"vantel-theme"_s, u"dark"_s).kind, MethodResponse::Kind::Success);
    QCOMPARE(onDisk(u"vantel-theme"_s).toString(), u"dark"_s);
    // The failed write's text went out with this one.
    QCOMPARE(onDisk(u"vantel-tasks"_s).toString(), u"[]"_s);
}

QTEST_GUILESS_MAIN(TestPreferencesPlugin)
#include "tst_preferences_plugin.moc"
