// The rows of a thumbnail list as an item model; each row owns its record.
#pragma once

#include "screens/design_list/list_row.h"

#include <memory>
#include <vector>

#include <QAbstractListModel>

namespace tessel {

class CListRowModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The display role gives the row's text lines joined by line ends, for accessibility.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Clear();
    void Insert(int at, std::unique_ptr<ListRow> row);
    ListRow* Row(int at);
    const ListRow* Row(int at) const;
    // Tells the view that rows were changed in place.
    void RowsChanged(int first, int last);

private:
    std::vector<std::unique_ptr<ListRow>> rows;
};

}  // namespace tessel
