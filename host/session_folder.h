#pragma once

#include <QString>
#include <QStringList>

// The first of `folders` in which this user can create a file, tried by creating one (a folder
// can be there and still take no file: no write permission, a read-only or full file system);
// the last one when none can.
QString firstWritableFolder(const QStringList& folders);
