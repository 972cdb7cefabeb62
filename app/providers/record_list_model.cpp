/*
 * Makes each edit to the rows between Qt's begin and end calls, so attached views can follow it.
 * Row numbers are not checked here; callers must pass valid ones.
 */
#include "record_list_model.h"

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

void RecordListModel::resetRows(QList<Record> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void RecordListModel::insertRecord(int row, Record record) {
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(row, std::move(record));
    endInsertRows();
}

void RecordListModel::removeRecord(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.remove(row);
    endRemoveRows();
}

void RecordListModel::moveRecord(int from, int to) {
    // beginMoveRows refuses to move a row onto itself, and endMoveRows must not follow a refusal.
    if (from == to)
        return;
    // Qt counts the destination in the rows before the move.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), from < to ? to + 1 : to);
    // Moving row 0 to 2 passes 3 to beginMoveRows, but QList::move takes the final row, 2.
    rows_.move(from, to);
    endMoveRows();
}

void RecordListModel::removeAllRecords() {
    if (rows_.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(rows_.size() - 1));
    rows_.clear();
    endRemoveRows();
}
