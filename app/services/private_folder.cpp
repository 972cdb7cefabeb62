/*
 * Picks a per-user folder, creates it if needed and narrows its permissions to the owner.
 */
#include "private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

QString privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty() && QFileInfo(runtime).isDir()
                               ? QDir(runtime).filePath(u"vantel"_s)
                               : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    constexpr QFile::Permissions userOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFileInfo info(folder);
    if (!info.exists()) {
        // Only the parents come from mkpath(); the last folder is made separately so it gets the
        // owner-only mode from the start.
        QDir().mkpath(info.absolutePath());
        QDir().mkdir(folder, userOnly);
    }
    const QFileInfo made(folder);
    // isDir() follows links, so a link to a folder needs its own test.
    if (made.isSymLink() || !made.isDir() || !QFile::setPermissions(folder, userOnly))
        throw std::runtime_error(u"cannot make the private folder %1"_s.arg(folder).toStdString());
    return folder;
}
