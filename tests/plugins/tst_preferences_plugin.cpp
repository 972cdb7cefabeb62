/*
 * Drives the preferences plug-in over a method channel and judges it by what is on disk
 * afterwards: the settings file, its backup and its record. Calls go in through setString and
 * getString, while onDisk and bytesOf read the files without the plug-in's help. All tests share
 * one settings path, so initTestCase must first move it into Qt's test location, and the tests
 * that depend on the starting state call removeSettings. Building a new connection and plug-in
 * stands for a new start of the program.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "method_channel.h"
#include "log_capture.h"
#include "preferences/preferences_plugin.h"
#include "preferences/settings_file.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Asks QSettings for the path, independently of SettingsFile::path(), so that initTestCase can
// hold one against the other.
QString settingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"vantel"_s, u"vantel"_s).fileName();
}

// Returns the whole response, so a caller can check a refusal as well as a success.
MethodResponse setString(const MethodChannel& channel, const QString& key, const QString& value) {
    QCborMap arguments;
    arguments.insert(u"key"_s, key);
    arguments.insert(u"value"_s, value);
    return waitBounded(channel.invokeMethod(u"setString"_s, arguments));
}

// The text under `key` as a new reader of the file on disk finds it: a copy under another
// name, so no cached parse of the original file can stand in for the disk.
QVariant onDisk(const QString& key) {
    // The process id keeps test runs going on at the same time from sharing a copy.
    const QString copy = QDir::temp().filePath(u"vantel-settings-copy-%1.conf"_s.arg(QCoreApplication::applicationPid()));
    // QFile::copy does not overwrite, so a leftover copy would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(settingsFile(), copy))
        return QVariant();
    // An absent key gives an invalid QVariant, just as a failed copy does. The temporary reader is
    // gone by the end of this statement, before its file is removed.
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

MethodResponse getString(const MethodChannel& channel, const QString& key) {
    QCborMap arguments;
    arguments.insert(u"key"_s, key);
    return waitBounded(channel.invokeMethod(u"getString"_s, arguments));
}

// The marker keeps a missing file apart from an empty one, which reads as no bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// Creates the folder if needed and replaces any earlier content. The bytes are flushed when the
// file object closes on return, so callers can read them straight away.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A fresh start's plug-in writing one text.
MethodResponse writeAfterStart(const QString& key, const QString& value) {
    // Everything here is destroyed on return, so what a later start knows about this write can
    // only come from disk.
    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    const MethodChannel channel(connection.app(), u"preferences"_s);
    return setString(channel, key, value);
}

// Removes the settings file, its backup and its record.
void removeSettings() {
    // Removing a file that is not there just returns false, which is ignored, so this works from
    // any starting state.
    const QString path = SettingsFile::path();
    QFile::remove(path);
    QFile::remove(SettingsFile::Ownership::backupPath(path));
    QFile::remove(SettingsFile::Ownership::recordPath(path));
}

} // namespace

class TestPreferencesPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsReachTheDiskUnchanged_data();
    void textsReachTheDiskUnchanged();
    void aWriteAfterAFailedOneReportsItsOwnOutcome();
    void aFileVantelDidNotWriteIsCopiedBeforeTheFirstWrite_data();
    void aFileVantelDidNotWriteIsCopiedBeforeTheFirstWrite();
    void aSettingsFileThatIsNoRegularFileIsLeftAlone_data();
    void aSettingsFileThatIsNoRegularFileIsLeftAlone();
};

void TestPreferencesPlugin::initTestCase() {
    // Must come before any path is used. If the check after it fails, QtTest runs none of the
    // tests, and removeSettings below is not reached with a path outside the test location.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(settingsFile().contains(u"qttest"_s), qPrintable(settingsFile()));
    // Known without opening the file, which may be a FIFO.
    QCOMPARE(SettingsFile::path(), settingsFile());
    removeSettings();
}

void TestPreferencesPlugin::textsReachTheDiskUnchanged_data() {
    QTest::addColumn<QString>("text");
    // The stored lists are JSON: commas, quotes and brackets are the everyday case.
    QTest::newRow("task list") << uR"([{"id":"1","text":"milk, eggs","createdAt":"2026-06-05T12:00:00.000"},{"id":"2"}])"_s;
    QTest::newRow("empty list") << u"[]"_s;
    // Has to come back as a stored text, not as a missing key; the type check in the test tells
    // the two apart.
    QTest::newRow("empty text") << QString();
    // QSettings marks its own encoded values with a leading @, so this text must not be taken for
    // one.
    QTest::newRow("leading at sign") << u"@Variant(garbage)"_s;
    // An INI reader drops blanks around an unquoted value.
    QTest::newRow("blanks around") << u"  spaced  "_s;
    QTest::newRow("comment and section marks") << u";#[General]="_s;
    // Mixes a real line feed and carriage return with a backslash followed by r or n, so escaping
    // must keep the two kinds distinct.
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
    // Comparing texts alone is not enough: an INI value with unquoted commas reads back as a list,
    // and a missing key as an invalid value whose text is empty.
    QCOMPARE(stored.typeId(), QMetaType::QString);
    QCOMPARE(stored.toString(), text);
}

void TestPreferencesPlugin::aWriteAfterAFailedOneReportsItsOwnOutcome() {
    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    const MethodChannel channel(connection.app(), u"preferences"_s);
    // A first success, so that the later failure hits a plug-in that has already written its file.
    QCOMPARE(setString(channel, u"vantel-theme"_s, u"light"_s).kind, MethodResponse::Kind::Success);

    // A file where the settings folder should be: no write can land (even for root).
    const QString folder = QFileInfo(settingsFile()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    {
        // Opening for writing creates the file, and the inner scope closes it before the plug-in
        // tries to write.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const MethodResponse failed = setString(channel, u"vantel-tasks"_s, u"[]"_s);
    QCOMPARE(failed.kind, MethodResponse::Kind::Error);
    QCOMPARE(failed.errorCode, u"write-failed"_s);

    // The folder's path is a plain file by now, so it is removed as one before the folder is made
    // again.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // The same plug-in as before: its earlier failure must not show up in this write's answer.
    QCOMPARE(setString(channel, u"vantel-theme"_s, u"dark"_s).kind, MethodResponse::Kind::Success);
    QCOMPARE(onDisk(u"vantel-theme"_s).toString(), u"dark"_s);
    // The failed write's text went out with this one.
    QCOMPARE(onDisk(u"vantel-tasks"_s).toString(), u"[]"_s);
}

void TestPreferencesPlugin::aFileVantelDidNotWriteIsCopiedBeforeTheFirstWrite_data() {
    // The columns follow the order in which the test acts: bytes put in place first, whether a
    // plug-in then writes, bytes laid over the result, and whether a backup is expected. Empty
    // bytes mean that the step is skipped.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<bool>("copied");
    const QByteArray tasks = R"(vantel-tasks="[{\"id\":\"1\",\"text\":\"Kept\",\"createdAt\":\"2026-06-01T09:00:00.000\"}]")";
    // Hand edits QSettings' reader misreads: it drops the task list without a word.
    QTest::newRow("stray quotation mark, task list twice")
        << QByteArray("\"\n[General]\n" + tasks + "\n" + tasks + "\n") << false << QByteArray() << true;
    QTest::newRow("unterminated value") << QByteArray("[General]\nnote=\"x\n" + tasks + "\n") << false
                                        << QByteArray() << true;
    QTest::newRow("a file from before Vantel kept records")
        << QByteArray("[General]\n" + tasks + "\n") << false << QByteArray() << true;
    // No file at first, then a write by the plug-in, then other bytes over it: the file no longer
    // matches what was written, so a backup is due.
    QTest::newRow("edited by hand after Vantel wrote it")
        << QByteArray() << true << QByteArray("[General]\n" + tasks + "\n; my note\n") << true;
    // Same write but no edit after it, so the file is still the plug-in's own and no backup
    // appears.
    QTest::newRow("written by Vantel at the last start") << QByteArray() << true << QByteArray() << false;
    QTest::newRow("no file") << QByteArray() << false << QByteArray() << false;
}

void TestPreferencesPlugin::aFileVantelDidNotWriteIsCopiedBeforeTheFirstWrite() {
    QFETCH(QByteArray, before);
    QFETCH(bool, written);
    QFETCH(QByteArray, edited);
    QFETCH(bool, copied);
    const QString path = SettingsFile::path();
    const QString backup = SettingsFile::Ownership::backupPath(path);
    removeSettings();
    if (!before.isEmpty())
        writeFile(path, before);
    if (written)
        QCOMPARE(writeAfterStart(u"vantel-theme"_s, u"dark"_s).kind, MethodResponse::Kind::Success);
    if (!edited.isEmpty())
        writeFile(path, edited);
    // Taken just before the plug-in under test starts, because the backup must hold exactly these
    // bytes, including those a parser would misread.
    const QByteArray found = bytesOf(path);

    MessengerConnection connection;
    PreferencesPlugin plugin(connection.host());
    const MethodChannel channel(connection.app(), u"preferences"_s);
    const MethodResponse first = setString(channel, u"vantel-tasks"_s, u"[]"_s);
    QVERIFY2(first.isSuccess(), qPrintable(first.errorMessage));
    // Where no copy is due, the backup must not exist at all, not even as an empty file.
    QCOMPARE(bytesOf(backup), copied ? found : QByteArray("<absent>"));
    QCOMPARE(onDisk(u"vantel-tasks"_s).toString(), u"[]"_s);

    // Once: the file is Vantel's own now, in this run and the next.
    QFile::remove(backup);
    // With the backup deleted, a second copy would bring it back. This write tests the same run;
    // the next uses a new plug-in, which has only the files on disk to go by.
    QCOMPARE(setString(channel, u"vantel-tasks"_s, u"[{}]"_s).kind, MethodResponse::Kind::Success);
    QCOMPARE(writeAfterStart(u"vantel-tasks"_s, u"[]"_s).kind, MethodResponse::Kind::Success);
    QVERIFY(!QFile::exists(backup));
}

void TestPreferencesPlugin::aSettingsFileThatIsNoRegularFileIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("folder") << u"folder"_s;
    // A link to a FIFO of the test's own, not to a device of the machine's: should the check ever
    // fail, the store's atomic write would replace the link's target.
    QTest::newRow("link to a FIFO") << u"link"_s;
}

void TestPreferencesPlugin::aSettingsFileThatIsNoRegularFileIsLeftAlone() {
    QFETCH(QString, kind);
    const QString path = SettingsFile::path();
    removeSettings();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else {
        // A link needs something to point to, so the FIFO is made first, beside the settings path.
        QCOMPARE(::mkfifo(QFile::encodeName(path + u".target"_s).constData(), 0600), 0);
        QVERIFY(QFile::link(path + u".target"_s, path));
    }
    // Tells whether the path still holds what the test put there. lstat looks at the link itself,
    // so a link replaced by a regular file is noticed; stat then follows it to make sure that the
    // target is still a FIFO.
    const auto sameKind = [&] {
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return false;
        struct stat target = {};
        return kind == u"fifo"_s     ? S_ISFIFO(status.st_mode)
               : kind == u"folder"_s ? S_ISDIR(status.st_mode)
                                     : S_ISLNK(status.st_mode) &&
                                           ::stat(QFile::encodeName(path).constData(), &target) == 0 &&
                                           S_ISFIFO(target.st_mode);
    };

    {
        // Set up before the plug-in, so that a message logged during its construction is caught
        // too.
        const LogCapture log("vantel.storage");
        MessengerConnection connection;
        PreferencesPlugin plugin(connection.host());
        const MethodChannel channel(connection.app(), u"preferences"_s);
        // Opening a FIFO would wait for a writer for ever: the reads give the defaults at once.
        const MethodResponse read = getString(channel, u"vantel-tasks"_s);
        QCOMPARE(read.kind, MethodResponse::Kind::Success);
        // An unusable file reads like an unset key: success with a null value, not an error.
        QVERIFY(read.value.isNull());
        const MethodResponse write = setString(channel, u"vantel-tasks"_s, u"[]"_s);
        QCOMPARE(write.kind, MethodResponse::Kind::Error);
        QCOMPARE(write.errorMessage, u"the settings file is not a regular file"_s);
        // Another key, refused again: the first refusal does not clear the way for later writes.
        QCOMPARE(setString(channel, u"vantel-theme"_s, u"dark"_s).kind, MethodResponse::Kind::Error);
        // One read and two refused writes, but a single message, which names the path.
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.first().contains(path), qPrintable(log.lines.first()));
    }
    // Checked after the inner scope, so that anything done while the plug-in is destroyed counts
    // as well.
    QVERIFY(sameKind());
    QVERIFY(!QFile::exists(SettingsFile::Ownership::backupPath(path)));
    // Frees the path for the next row. Removing a link leaves its target behind, which is why that
    // is deleted separately below.
    if (kind == u"folder"_s)
        QVERIFY(QDir(path).removeRecursively());
    else
        QVERIFY(QFile::remove(path));
    if (kind == u"link"_s)
        QVERIFY(QFile::remove(path + u".target"_s));
}

// Needs no windows, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPreferencesPlugin)
#include "tst_preferences_plugin.moc"
