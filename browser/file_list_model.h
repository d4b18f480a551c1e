// The rows of the design browser's list: text, row data, fixed picture and the listed item they
// stand for, kept in the browser's own order.
#pragma once

#include "browser/source_kind.h"

#include <vector>

#include <QAbstractListModel>

namespace tessel {

struct tagListRow {
    QString text;
    tagRowData data;
    int imageIndex = 0;
    // Position in the list's design items, for design-file rows; -1 otherwise.
    int itemIndex = -1;
};

// Two sources compare by kind, two drives by their root folder; otherwise folders come before
// design files and rows of one kind compare equal.
int CompareRows(const tagRowData& a, const tagRowData& b);

class CFileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const tagListRow& Row(int row) const { return rows[std::size_t(row)]; }
    // Replaces every row; sorted by text first, then by CompareRows, which keeps the name
    // order within each kind.
    void SetRows(std::vector<tagListRow> newRows);
    void Clear() { SetRows({}); }

private:
    std::vector<tagListRow> rows;
};

}  // namespace tessel
