/*
 * Fills the design list from the design tree and turns key presses into requests. Rebuild drops
 * the rows and calls InsertRow for each design, which makes the picture and the texts; RefreshRows
 * only rewrites texts and selection of the rows that exist. The list never changes a design
 * itself: it emits signals, and only while a receiver is set.
 */
#include "screens/design_list/design_list_ctrl.h"

#include "document/string_table.h"
#include "lettering/emb_comp_data.h"
#include "model/design_tree/emb_data.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace tessel {

namespace {

// "%s : %d" with a label of the string table; false when the table has no such label.
bool LabelLine(int labelId, int value, QString& line) {
    const auto label = LoadString(labelId);
    if (!label) return false;
    line = QStringLiteral("%1 : %2").arg(QString::fromUtf8(*label)).arg(value);
    return true;
}

}  // namespace

CDesignListCtrl::CDesignListCtrl(QWidget* parent) : CEmbListCtrl(parent) {
    setDragEnabled(true);
    dragTimer.setInterval(kDragTimerPeriod);
    connect(&dragTimer, &QTimer::timeout, this, &CDesignListCtrl::OnDragTimer);
}

// Defined here because destroying dragImages needs the complete QLabel type, which the header only
// declares.
CDesignListCtrl::~CDesignListCtrl() = default;

void CDesignListCtrl::Rebuild(const std::vector<std::unique_ptr<CEmbNode>>& elements) {
    DeleteAllRows();
    if (elements.empty()) return;
    // Painting is held back while rows come in, so that the list is drawn once at the end.
    setUpdatesEnabled(false);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        InsertRow(*elements[i], int(i));
        if (elements[i]->selected) SetRowSelected(int(i), true);
    }
    setUpdatesEnabled(true);
    viewport()->update();
}

void CDesignListCtrl::RefreshRows() {
    setUpdatesEnabled(false);
    for (int i = 0; i < RowCount(); ++i) {
        ListRow& row = *Row(i);
        FillTexts(row);
        SetRowSelected(i, row.element && row.element->selected);
    }
    RowsChanged(0, RowCount() - 1);
    setUpdatesEnabled(true);
    viewport()->update();
}

void CDesignListCtrl::InsertRow(const CEmbNode& element, int index) {
    auto row = std::make_unique<ListRow>();
    row->element = &element;
    row->number = index + 1;

    // A lettering bent along an arc or spread apart is shown straight.
    int arc = 0;
    int spacing = 0;
    element.GetLayoutParams(&arc, &spacing);
    const CEmbData* data = element.AsData();
    const CEmbCompData* lettering = data ? data->AsCompData() : nullptr;
    QSize size;
    if ((arc != 0 || spacing != 0) && lettering) {
        CEmbCompData straight;
        // The layout is reset on a copy, since the design itself must keep its arc and spacing. If
        // the copy fails, the row gets no picture.
        if (straight.Copy(*lettering)) {
            straight.SetLayoutParams(0, 0);
            MakeThumbnail(straight, row->thumbnail, size);
        }
    } else {
        MakeThumbnail(element, row->thumbnail, size);
    }
    row->thumbWidth = size.width();
    row->thumbHeight = size.height();

    FillTexts(*row);
    AddRow(index, std::move(row));
}

void CDesignListCtrl::FillTexts(ListRow& row) {
    LabelLine(10150, row.number, row.lines[0]);
    // Without an element only the number line is written.
    if (!row.element) return;
    LabelLine(10151, row.element->scale, row.lines[1]);
    LabelLine(10152, row.element->angle, row.lines[2]);
    row.lines[3] = row.element->kind == CEmbNode::kGroup ? QStringLiteral("(Group)") : QString();
}

void CDesignListCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && HasReceiver() && !SelectedRows().empty()) {
        // The rows stay as they are here; taking the designs away is up to the receiver.
        emit deleteSelected();
        return;
    }
    // Moving through the rows with the keys selects on the screen as a click does.
    const std::vector<int> before = SelectedRows();
    CEmbListCtrl::keyPressEvent(event);
    const std::vector<int> after = SelectedRows();
    // Comparing the selection before and after the base class handled the key means that a key
    // which selects nothing new sends no request.
    if (HasReceiver() && after != before) emit selectElements(after);
}

}  // namespace tessel
