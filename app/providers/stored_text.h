#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class PendingWrites;

// One store's stored text under its preference key. A value that a store could not read is
// copied once under "<key>.unreadable" before the first write replaces it, so nothing the user
// entered is lost for good; the app never reads that copy back.
class StoredText {
public:
    StoredText(PendingWrites& writes, QString key);

    // The stored text; nothing when the key is absent or holds the empty text. A value that is
    // not a text at all (a hand-edited file that Qt reads as a list) counts as absent: it is
    // logged and kept for the first write. Throws MethodError when the store cannot be read.
    QCoro::Task<std::optional<QString>> read();
    void keepUnreadable(QString text) { unreadable_ = std::move(text); }
    // Issues the writes at once, in order (the copy of an unreadable value first), and
    // completes when they are done; throws MethodError when one failed. A failed write is
    // written again until it lands (see PendingWrites).
    QCoro::Task<> write(QString text);

private:
    PendingWrites* writes_;
    QString key_;
    std::optional<QString> unreadable_;
};
