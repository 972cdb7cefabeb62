#pragma once

#include "date_time.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// A focus countdown that ran to zero, as the focus record keeps it: one compact JSON object per
// line, {"start":"…","end":"…","minutes":25,"task":"…"}, the dates in the task records' form.
struct FocusSession {
    DateTime start;
    DateTime end;
    int minutes = 0;
    // The task at the top of the list when the countdown began; empty when there was none.
    QString task;

    // The record's line, line feed included.
    QByteArray toLine() const;
    // Empty for anything but one whole record: damaged, cut short or edited into another shape.
    static std::optional<FocusSession> fromLine(QByteArrayView line, DateTime::OffsetMemo* memo = nullptr);

    friend bool operator==(const FocusSession&, const FocusSession&) = default;
};

// Every whole record of the file's bytes, in file order; the other lines are skipped. A last
// line without its line feed counts when it is whole.
QList<FocusSession> readFocusRecord(QByteArrayView contents);
// The same from the file; a missing or unreadable file holds no sessions.
QList<FocusSession> readFocusRecordFile(const QString& path);

// focus-record.jsonl in "vantel" under the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share).
QString focusRecordPath();
