#pragma once

#include <QAbstractListModel>
#include <QList>

#include <memory>

// A list model over a store's immutable list of shared records. Each new list is applied as
// row removals, moves and insertions matched by record identity (stores reuse the record
// objects of the old list), so a delegate and its hover, focus or drag state stay with their
// record when the list is reordered or changed elsewhere.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Record = std::shared_ptr<const void>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    // Makes the rows equal to `next` with the fewest moves: the rows already in the right
    // relative order stay where they are.
    void apply(const QList<Record>& next);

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
