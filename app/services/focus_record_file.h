#pragma once

#include <QByteArrayView>
#include <QString>

// Adds one whole line to the end of the focus record at `path`, in a single write that is synced
// to the disk before this returns; the file is never rewritten. Its folder and the file are made
// for the user alone. A record whose last line was cut short (a crash, a hand edit) first gets
// the line feed it lacks, in the same write, so the new line stays whole. Throws
// std::runtime_error when the line could not be written.
void appendFocusLine(const QString& path, QByteArrayView line);
