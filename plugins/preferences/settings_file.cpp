#include "settings_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace SettingsFile {

QString path() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where QSettings keeps the user's file of organisation "vantel", application "vantel".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vantel/vantel.conf");
#else
    return QString();
#endif
}

Kind kind(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Absent;
    return info.isFile() ? Kind::Regular : Kind::Other;
}

QString writeFailure(const QString& path) {
    // The store's status tells no more than "access error": a folder without room is told by
    // its free space. A write needs room for the whole file again beside the old one.
    const QFileInfo file(path);
    const QStorageInfo volume(file.absolutePath());
    if (volume.isValid() && volume.bytesAvailable() < file.size() + 4096)
        return QStringLiteral("the disk is full");
    return QStringLiteral("the settings file cannot be written");
}

Ownership::Ownership(QString path)
    : path_(std::move(path)) {}

QByteArray Ownership::fingerprint() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return QByteArray::number(file.size()) + ' ' + hash.result().toHex();
}

bool Ownership::keepForeign() {
    const QFileInfo info(path_);
    if (path_.isEmpty() || !info.exists())
        return true;
    if (info.size() == writtenSize_ && info.lastModified() == writtenTime_)
        return true;
    if (!recordRead_) {
        QFile record(recordPath(path_));
        if (record.open(QIODevice::ReadOnly))
            written_ = record.readAll().trimmed();
        recordRead_ = true;
    }
    const QByteArray now = fingerprint();
    if (!now.isEmpty() && now == written_)
        return true;

    // A hand edit, another program's file, or one from before Vantel kept records: copied whole,
    // and atomically, so a copy cut short never replaces an earlier one.
    QFile original(path_);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    QSaveFile backup(backupPath(path_));
    if (!backup.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = original.readAll();
    if (backup.write(bytes) != bytes.size())
        return false;
    return backup.commit();
}

void Ownership::recordWritten() {
    if (path_.isEmpty())
        return;
    const QFileInfo info(path_);
    written_ = fingerprint();
    recordRead_ = true;
    writtenSize_ = info.size();
    writtenTime_ = info.lastModified();
    // A crash before this lands makes the next start take the file for a foreign one: one
    // needless copy, never a lost one.
    QSaveFile record(recordPath(path_));
    if (record.open(QIODevice::WriteOnly) && record.write(written_ + '\n') == written_.size() + 1)
        record.commit();
}

} // namespace SettingsFile
