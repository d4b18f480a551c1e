// The rows of a thread list: number, swatch and name, and the thread number text of a chart.
#pragma once

#include "colour/color_data.h"

#include <vector>

#include <QAbstractTableModel>
#include <QIcon>

namespace tessel {

struct tagThreadRow {
    QIcon swatch;
    QString name;
    // Empty for colours that have none to show.
    QString numberText;
    tagColorData color;
    // Counting from 1 in the order the colours were loaded.
    int loadNumber = 0;
};

class CThreadListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Column 0 is kept at no width; 1 is the row number, 2 swatch and name, 3 the thread number
    // (charts only).
    enum Column { kHidden = 0, kRowNumber = 1, kName = 2, kThreadNumber = 3 };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SetChartColumns(bool chart);
    bool ChartColumns() const { return chartColumns; }
    void Clear();
    void Append(tagThreadRow row);
    const tagThreadRow* Row(int row) const;

    // Columns 1 and 3 by the decimal value of their text, column 2 by the text; other columns
    // keep the order.
    void Sort(int column, bool ascending);

private:
    std::vector<tagThreadRow> rows;
    bool chartColumns = true;
};

}  // namespace tessel
