/*
 * Walks the candidate folders in order and takes the first that is, or can be made, a real
 * directory with owner-only permissions; one that fails is passed over for the next.
 */
#include "private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
constexpr QFile::Permissions userOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes `folder` for the user alone, or takes it when it is already there as the user's own.
bool makePrivate(const QString& folder) {
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        // Only the parents come from mkpath, so the folder itself is born with userOnly. Failure
        // shows in the checks below.
        QDir().mkdir(folder, userOnly);
    }
    const QFileInfo made(folder);
    // isDir follows links, hence the separate link test. Changing permissions fails on another
    // user's folder, so it also checks ownership.
    return !made.isSymLink() && made.isDir() && QFile::setPermissions(folder, userOnly);
}
} // namespace

QString privateFolder() {
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders.append(QDir(runtime).filePath(u"vantel"_s));
    folders.append(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    for (const QString& folder : folders) {
        if (makePrivate(folder))
            return folder;
    }
    throw std::runtime_error(u"cannot make the private folder %1"_s.arg(folders.join(u" or "_s)).toStdString());
}
