#include "leftover_lock.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// A lock file is a few short lines; more is not one that a start wrote.
constexpr qsizetype maxLockText = 4096;
} // namespace

LockMachine LockMachine::current() {
    return {QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()};
}

bool namesALiveHolder(QByteArrayView text, const LockMachine& here, const std::function<bool(qint64)>& running) {
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    if (lines.size() < 4)
        return false;
    bool isNumber = false;
    const qint64 pid = lines[0].toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || QString::fromUtf8(lines[2]) != here.host)
        return false;
    // A lock from before a reboot names a process number that some other process may have now.
    if (lines.size() >= 6 && ((!lines[3].isEmpty() && lines[3] != here.machineId) ||
                              (!lines[4].isEmpty() && lines[4] != here.bootId)))
        return false;
    return running(pid);
}

#ifdef Q_OS_UNIX
namespace {
LockFileId idOf(const struct stat& info) {
    return {qint64(info.st_dev), qint64(info.st_ino),
            qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

bool isRunning(qint64 pid) {
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
} // namespace

std::optional<LockFileId> leftoverLock(const QString& path) {
    // Not blocking: whatever is in the way, even a pipe, is read without waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<LockFileId> leftover;
    if (::fstat(fd, &info) == 0) {
        QByteArray text;
        if (S_ISREG(info.st_mode)) {
            text.resize(maxLockText);
            const ssize_t got = ::read(fd, text.data(), size_t(text.size()));
            text.resize(got > 0 ? qsizetype(got) : 0);
        }
        if (!namesALiveHolder(text, LockMachine::current(), isRunning))
            leftover = idOf(info);
    }
    ::close(fd);
    return leftover;
}

void removeLeftoverLock(const QString& path, const LockFileId& seen) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    // Another start that took it first has removed it already (no links left) before letting go.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0 &&
        idOf(info) == seen)
        ::unlink(name.constData());
    ::close(fd);
}
#else
std::optional<LockFileId> leftoverLock(const QString&) {
    return std::nullopt;
}

void removeLeftoverLock(const QString&, const LockFileId&) {}
#endif
