/*
 * Probes folders in order with a temporary file that its destructor removes.
 */
#include "session_folder.h"

#include <QDir>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

QString firstWritableFolder(const QStringList& folders) {
    for (const QString& folder : folders) {
        QTemporaryFile probe(QDir(folder).filePath(u".vantel-probe-XXXXXX"_s));
        if (probe.open())
            return folder;
    }
    // For an empty list, value(-1) gives an empty string.
    return folders.value(folders.size() - 1);
}
