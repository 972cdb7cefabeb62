/*
 * Appends one line durably: it makes the folder, opens the file, checks the last byte, writes and
 * syncs. Folder creation is not checked itself; a folder that could not be made shows up as a
 * failed open, which throws through fail().
 */
#include "focus_record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {
[[noreturn]] void fail(const QString& path, const QString& why) {
    throw std::runtime_error(u"cannot append to %1: %2"_s.arg(path, why).toStdString());
}

bool syncToDisk(int handle) {
#if defined(Q_OS_WIN)
    return _commit(handle) == 0;
#else
    return fsync(handle) == 0;
#endif
}

void makeFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return;
    // Missing parents get default permissions; only the last folder is made for the owner alone,
    // and an existing one keeps its own.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

void appendFocusLine(const QString& path, QByteArrayView line) {
    makeFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    // Unbuffered: the line goes to the file in one write call, not in a buffer's pieces.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                   QFile::ReadOwner | QFile::WriteOwner))
        fail(path, file.errorString());
    QByteArray bytes;
    if (file.size() > 0) {
        char last = 0;
        // Moving the position to read is harmless, as append mode still writes at the end.
        if (!file.seek(file.size() - 1) || !file.getChar(&last))
            fail(path, file.errorString());
        if (last != '\n')
            bytes += '\n';
    }
    bytes += line;
    if (file.write(bytes) != bytes.size())
        fail(path, file.errorString());
    if (!syncToDisk(file.handle()))
        fail(path, u"not synced"_s);
}
