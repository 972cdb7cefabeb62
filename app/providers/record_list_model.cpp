#include "record_list_model.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Positions (into `values`) of one longest strictly increasing subsequence.
QList<qsizetype> longestIncreasingRun(const QList<qsizetype>& values) {
    QList<qsizetype> tails;                   // position of the last value of the best run of each length
    QList<qsizetype> previous(values.size(), -1);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto at = std::lower_bound(tails.cbegin(), tails.cend(), values[i],
                                         [&values](qsizetype position, qsizetype value) { return values[position] < value; });
        const qsizetype length = at - tails.cbegin();
        if (length > 0)
            previous[i] = tails[length - 1];
        if (length == tails.size())
            tails.append(i);
        else
            tails[length] = i;
    }
    QList<qsizetype> run(tails.size());
    for (qsizetype i = tails.isEmpty() ? -1 : tails.last(), k = run.size() - 1; i >= 0; i = previous[i], --k)
        run[k] = i;
    return run;
}

} // namespace

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

void RecordListModel::apply(const QList<Record>& next) {
    QHash<const void*, qsizetype> target;
    target.reserve(next.size());
    for (qsizetype i = 0; i < next.size(); ++i)
        target.insert(next[i].get(), i);
    if (target.size() != next.size()) {
        // The same record twice: identity cannot tell the rows apart.
        beginResetModel();
        rows_ = next;
        endResetModel();
        return;
    }

    // Rows whose record has gone, in runs from the end so the indices ahead stay valid.
    for (qsizetype end = rows_.size(); end > 0;) {
        if (target.contains(rows_[end - 1].get())) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && !target.contains(rows_[first - 1].get()))
            --first;
        beginRemoveRows(QModelIndex(), int(first), int(end - 1));
        rows_.remove(first, end - first);
        endRemoveRows();
        end = first;
    }

    if (rows_.isEmpty()) {
        if (!next.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, int(next.size() - 1));
            rows_ = next;
            endInsertRows();
        }
        return;
    }

    // The longest run of remaining rows already in their new relative order stays put.
    QList<qsizetype> order;
    order.reserve(rows_.size());
    for (const Record& row : std::as_const(rows_))
        order.append(target.value(row.get()));
    QSet<const void*> kept;
    for (const qsizetype position : longestIncreasingRun(order))
        kept.insert(rows_[position].get());

    // Every other record goes right after its predecessor in the new list (or first), moved
    // when it is already a row, inserted when it is new. Done in list order, this leaves each
    // such record next to its predecessor and the kept rows in order, so the rows equal `next`.
    const auto rowOf = [this](const void* record) {
        for (qsizetype i = 0; i < rows_.size(); ++i)
            if (rows_[i].get() == record)
                return i;
        return qsizetype(-1);
    };
    for (qsizetype i = 0; i < next.size(); ++i) {
        const void* record = next[i].get();
        if (kept.contains(record))
            continue;
        const qsizetype to = i == 0 ? 0 : rowOf(next[i - 1].get()) + 1;
        const qsizetype from = rowOf(record);
        if (from < 0) {
            beginInsertRows(QModelIndex(), int(to), int(to));
            rows_.insert(to, next[i]);
            endInsertRows();
        } else if (from != to) {
            beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(to));
            rows_.move(from, from < to ? to - 1 : to);
            endMoveRows();
        }
    }
}
