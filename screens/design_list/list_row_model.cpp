/*
 * Stores the records of a thumbnail list and announces each change to the view, which the list
 * classes reach only through this model.
 */
#include "screens/design_list/list_row_model.h"

#include <algorithm>
#include <cstddef>

#include <QStringList>

namespace tessel {

int CListRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant CListRowModel::data(const QModelIndex& index, int role) const {
    const ListRow* row = Row(index.row());
    if (!row || role != Qt::DisplayRole) return {};
    QStringList text;
    for (const QString& line : row->lines)
        if (!line.isEmpty()) text << line;
    return text.join(u'\n');
}

Qt::ItemFlags CListRowModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The drag flag is needed, besides the view's own setting, for a press on a row to start a
    // drag.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void CListRowModel::Clear() {
    if (rows.empty()) return;
    beginResetModel();
    rows.clear();
    endResetModel();
}

void CListRowModel::Insert(int at, std::unique_ptr<ListRow> row) {
    // With three rows, an index of 7 appends at 3 and a negative one inserts at the front.
    at = std::clamp(at, 0, int(rows.size()));
    beginInsertRows({}, at, at);
    rows.insert(rows.begin() + at, std::move(row));
    endInsertRows();
}

// Records are held by pointer, so this address survives later insertions and ends with Clear.
ListRow* CListRowModel::Row(int at) {
    return at >= 0 && at < int(rows.size()) ? rows[std::size_t(at)].get() : nullptr;
}

const ListRow* CListRowModel::Row(int at) const {
    return at >= 0 && at < int(rows.size()) ? rows[std::size_t(at)].get() : nullptr;
}

void CListRowModel::RowsChanged(int first, int last) {
    if (rows.empty()) return;
    // Both ends are clamped, because an index outside the rows would be invalid.
    emit dataChanged(index(std::max(first, 0)), index(std::min(last, int(rows.size()) - 1)));
}

}  // namespace tessel
