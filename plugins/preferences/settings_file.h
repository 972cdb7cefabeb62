#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The settings file on disk, where the platform's store keeps one (an INI file on Linux): its
// kind, checked before anything opens it, and the copy of a file Vantel did not write itself,
// kept before Vantel writes over it.
namespace SettingsFile {

// Where the settings store keeps its file; empty where it keeps no file of its own.
QString path();

enum class Kind { Absent, Regular, Other };
// What is at `path`, links followed; a FIFO, a device or a folder is Other.
Kind kind(const QString& path);

// Why a write failed, as the user is told it: "the disk is full" when the file's folder has no
// room left, else "the settings file cannot be written".
QString writeFailure(const QString& path);

// Tells whether the file at `path` is the one Vantel last wrote, from a record of its size and
// hash kept beside it ("<file>.written"), and copies one it did not write to "<file>.bak"
// before the first write over it. With an empty path (no file of its own) it does nothing.
class Ownership {
public:
    explicit Ownership(QString path);

    // Copies the file to its backup unless it is absent or Vantel wrote it; false when the
    // copy could not be made, and then nothing may write over the file.
    bool keepForeign();
    // Records the file as it is now as Vantel's own, after a write has landed.
    void recordWritten();

    static QString backupPath(const QString& path) { return path + QStringLiteral(".bak"); }
    static QString recordPath(const QString& path) { return path + QStringLiteral(".written"); }

private:
    // "<size> <sha-256 in hex>" of the file's bytes; empty when it cannot be read.
    QByteArray fingerprint() const;

    QString path_;
    // The last fingerprint recorded, read from the record at the first need.
    QByteArray written_;
    bool recordRead_ = false;
    // Size and time of the file as this process last wrote it: when both still hold, the file
    // need not be read again.
    qint64 writtenSize_ = -1;
    QDateTime writtenTime_;
};

} // namespace SettingsFile
