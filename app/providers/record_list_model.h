#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <memory>

// A list model over a store's immutable list of shared records. The store tells it each change
// as the operation that made it (insert, remove, move), so a delegate and its hover, focus or
// drag state stay with their record when the list is reordered or changed elsewhere.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Record = std::shared_ptr<const void>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    // All rows anew: a list read from storage.
    void resetRows(QList<Record> rows);
    void insertRecord(int row, Record record);
    void removeRecord(int row);
    // `to` is the record's final row.
    void moveRecord(int from, int to);
    void removeAllRecords();

    // The row of the first record of `records` whose id is `id`; -1 when there is none.
    template <class List>
    static int rowOfId(const List& records, const QString& id) {
        for (qsizetype row = 0; row < records.size(); ++row)
            if (records[row]->id == id)
                return int(row);
        return -1;
    }

protected:
    // The row's record, sharing its ownership; null for an index outside the rows.
    template <class T>
    std::shared_ptr<const T> recordAt(const QModelIndex& index) const {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        const Record& row = rows_[index.row()];
        return std::shared_ptr<const T>(row, static_cast<const T*>(row.get()));
    }

private:
    QList<Record> rows_;
};
