#include "history_list_model.h"

#include <QDate>
#include <QLocale>

using namespace Qt::StringLiterals;

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const HistoryItemPtr item = recordAt<HistoryItem>(index);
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
    return {{ItemIdRole, "itemId"}, {TextRole, "text"}, {DateTextRole, "dateText"}};
}

QString HistoryListModel::dateText(const DateTime& value) {
    static const QLocale american(QLocale::English, QLocale::UnitedStates);
    const DateTime::Fields fields = value.fields();
    return american.toString(QDate(fields.year, fields.month, fields.day), u"MMM d"_s);
}
