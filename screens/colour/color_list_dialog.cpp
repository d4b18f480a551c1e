/*
 * Runs the thread list that the colour dialogs share: a tree view over a CThreadListModel. The two
 * fill methods replace the rows from custom colours or from a chart file, and a click on a column
 * header sorts the model. Choosing the columns is a separate step from filling, so a dialog that
 * switches its source has to call the matching setup method as well.
 */
#include "screens/colour/color_list_dialog.h"

#include "colour/chart_reader.h"
#include "colour/color_name.h"
#include "render/qt_conversions.h"
#include "screens/colour/thread_list_model.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTreeView>

namespace tessel {

CColorListDialog::CColorListDialog(QWidget* parent)
    : QDialog(parent), threadList(new QTreeView(this)), threads(new CThreadListModel(this)) {
    threadList->setModel(threads);
    threadList->setRootIsDecorated(false);
    threadList->setItemsExpandable(false);
    threadList->setSelectionMode(QAbstractItemView::SingleSelection);
    threadList->setSelectionBehavior(QAbstractItemView::SelectRows);
    threadList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    threadList->setIconSize({kSwatchSize, kSwatchSize});
    threadList->header()->setSectionsClickable(true);
    threadList->header()->setSortIndicatorShown(true);
    // The list is as wide as its columns, so nothing scrolls sideways.
    threadList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    threadList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view's own sorting stays off; the header reports the click and OnHeaderClicked sorts the
    // model itself.
    connect(threadList->header(), &QHeaderView::sectionClicked, this,
            &CColorListDialog::OnHeaderClicked);
}

CColorListDialog::~CColorListDialog() = default;

QIcon CColorListDialog::AddSwatch(COLORREF color) {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    if (swatch.isNull()) return {};
    swatch.fill(ToQColor(color));
    QPainter dc(&swatch);
    dc.setPen(Qt::black);
    // A one pixel pen draws one pixel beyond the given width and height, so 23 puts the right and
    // bottom edges on the last pixels of the 24 pixel swatch.
    dc.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(swatch);
}

void CColorListDialog::SetupChartColumns() {
    threads->SetChartColumns(true);
    // The widths add up to 220 here and in SetupCustomColumns, so the list keeps its size when the
    // source changes. The model gets its columns first, because a width can be set only on a
    // column that exists.
    SetColumnWidths({30, 140, 50});
}

void CColorListDialog::SetupCustomColumns() {
    threads->SetChartColumns(false);
    SetColumnWidths({30, 190});
}

void CColorListDialog::SetColumnWidths(std::initializer_list<int> widths) {
    // Column 0 holds nothing to show; hidden, it takes no room and no sort arrow either.
    threadList->setColumnHidden(CThreadListModel::kHidden, true);
    int column = CThreadListModel::kRowNumber;
    int total = 0;
    for (const int width : widths) {
        threadList->setColumnWidth(column++, width);
        total += width;
    }
    const int frames = 2 * threadList->frameWidth();
    threadList->setFixedWidth(total + frames +
                              threadList->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void CColorListDialog::FillFromCustomColors(const std::vector<tagColorData>& colors) {
    threads->Clear();
    for (const tagColorData& color : colors) {
        tagThreadRow row;
        row.swatch = AddSwatch(color.Color());
        // A swatch that cannot be made ends the filling; the rows added so far stay.
        if (row.swatch.isNull()) break;
        row.color = color;
        row.color.brand = 0;
        row.color.threadNumber = 0;
        row.name = QString::fromStdString(ColorNameUtf8(color));
        // Read before the row is appended, so the first row gets 1. Sorting by this number brings
        // the load order back.
        row.loadNumber = threads->rowCount() + 1;
        threads->Append(std::move(row));
    }
}

bool CColorListDialog::FillFromChartFile(const std::filesystem::path& path) {
    std::vector<ChartEntry> entries;
    // The file is read into a local vector and the rows are cleared only after that succeeds,
    // which is what preserves the old list on failure.
    if (!ReadChartFile(path, entries)) return false;
    threads->Clear();
    for (const ChartEntry& entry : entries) {
        tagThreadRow row;
        row.swatch = AddSwatch(entry.color.Color());
        if (row.swatch.isNull()) break;
        row.color = entry.color;
        row.name = QString::fromStdString(ColorNameUtf8(entry.color));
        row.numberText = QString::fromStdString(entry.numberText);
        row.loadNumber = threads->rowCount() + 1;
        threads->Append(std::move(row));
    }
    return true;
}

void CColorListDialog::OnHeaderClicked(int column) {
    // One flag serves all columns and starts as false, so the first click gives ascending. A click
    // on the name and then on the thread number sorts the numbers descending. Refilling the list
    // does not reset it.
    ascending = !ascending;
    threads->Sort(column, ascending);
    threadList->header()->setSortIndicator(column,
                                           ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

}  // namespace tessel
