/*
 * Holds the sorted rows that the list shows, as a flat model with the row's text for display and
 * tooltip. SetRows replaces them all at once, ordering them by name and then by CompareRows.
 */
#include "browser/file_list_model.h"

#include <algorithm>

namespace tessel {

// Two sources go by ascending kind, but two drives go by their root path. Once a folder or file is
// involved, the higher kind comes first.
int CompareRows(const tagRowData& a, const tagRowData& b) {
    const bool sources = a.kind != kKindFolder && a.kind != kKindDesignFile &&
                         b.kind != kKindFolder && b.kind != kKindDesignFile;
    if (sources) {
        if (IsDriveKind(a.kind) && IsDriveKind(b.kind)) return a.driveRoot.compare(b.driveRoot);
        return a.kind - b.kind;
    }
    return b.kind - a.kind;
}

int CFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant CFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return Row(index.row()).text;
    return {};
}

// The second sort is stable, so rows that CompareRows finds equal keep their name order. Names
// differing only in case, such as a and A, are settled by an exact comparison, so their order does
// not depend on how they were read.
void CFileListModel::SetRows(std::vector<tagListRow> newRows) {
    std::sort(newRows.begin(), newRows.end(), [](const tagListRow& a, const tagListRow& b) {
        const int folded = a.text.compare(b.text, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.text < b.text;
    });
    std::stable_sort(newRows.begin(), newRows.end(), [](const tagListRow& a, const tagListRow& b) {
        return CompareRows(a.data, b.data) < 0;
    });
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

}  // namespace tessel
