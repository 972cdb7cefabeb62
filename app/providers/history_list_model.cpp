/*
 * Answers a view's questions about one completed task by role. The row is looked up through the
 * base model, and the completion time leaves as finished text, so delegates need no date
 * formatting of their own.
 */
#include "history_list_model.h"

#include "shown_locale.h"
#include <QCoreApplication>
#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const HistoryItemPtr item = recordAt<HistoryItem>(index);
    // An index without a record gives an invalid QVariant.
    if (!item)
        return {};
    switch (role) {
    case ItemIdRole:
        return item->id;
    case Qt::DisplayRole:
    case TextRole:
        return item->text;
    case DateTextRole:
        return dateText(item->completedAt);
    }
    return {};
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    // Delegates reach the data by these names alone; the display role is answered in data() but
    // has no name here.
    return {{ItemIdRole, "itemId"}, {TextRole, "text"}, {DateTextRole, "dateText"}};
}

QString HistoryListModel::dateText(const DateTime& value) {
    // The format pattern is translated too, so a language can choose the order of day and month:
    // "MMM d" makes "Jun 5" of 5 June.
    const DateTime::Fields fields = value.fields();
    //: The day a task was completed, in QLocale's date format of the language: "Jun 5", "5. Juni".
    return shownLocale().toString(QDate(fields.year, fields.month, fields.day),
                                  QCoreApplication::translate("History", "MMM d"));
}
