#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// A lock file that a crash, a power cut, a full disk or another machine left behind. Such a lock
// names no process of this machine that still runs, so it must not keep the session's Vantel from
// starting; a lock that a start has only just made, and not yet written, looks the same for an
// instant, which is why the caller takes one over only once it has stayed so for a while.

// This machine as a lock file names it: its host name and, when the lock carries them, the
// machine's and the boot's ids.
struct LockMachine {
    QString host;
    QByteArray machineId;
    QByteArray bootId;

    static LockMachine current();
};

// Whether a lock file's text ("pid\napp\nhost\nmachine id\nboot id\n") names a holder that may still
// hold it: a process of this machine, of this boot, that `running` says still runs.
bool namesALiveHolder(QByteArrayView text, const LockMachine& here, const std::function<bool(qint64)>& running);

// Which file is at a path: a new file there, even with the same text, is another one.
struct LockFileId {
    qint64 device = 0;
    qint64 inode = 0;
    qint64 changedNs = 0;
    friend bool operator==(const LockFileId&, const LockFileId&) = default;
};

// The lock file at `path` when it names no live holder; nullopt when there is none or its holder
// may still run.
std::optional<LockFileId> leftoverLock(const QString& path);

// Removes the lock file at `path` if it is still the leftover `seen` and no process holds it.
// The holder of a lock keeps an advisory lock on its file, which this takes before removing, so
// two starts that both found the same leftover remove it once, and never a lock that either made.
void removeLeftoverLock(const QString& path, const LockFileId& seen);
