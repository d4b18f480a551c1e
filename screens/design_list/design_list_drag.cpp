// Reordering the design list by dragging rows: the drag picture, scrolling on the edges, and
// where a drop puts the selected designs.
#include "screens/design_list/design_list_ctrl.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace tessel {

// The view calls this once a press has moved far enough. The base version is not called, so no
// system drag starts and the list goes on getting the mouse events that move and end its own drag.
void CDesignListCtrl::startDrag(Qt::DropActions) {
    const int row = indexAt(pressPoint).row();
    if (row >= 0) BeginDrag(row, dragPoint);
}

void CDesignListCtrl::BeginDrag(int row, QPoint at) {
    setFocus();
    // From here on IsDragging is true, and the mouse handlers take their drag branches.
    dragImages = std::make_unique<QLabel>(viewport());
    // The picture lies under the pointer and must let mouse events through to the viewport.
    dragImages->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The designs that move are the selected ones, so the screen must select them first.
    if (HasReceiver()) emit selectElements(SelectedRows());
    const ListRow& dragged = *Row(row);
    QPixmap picture(thumbBoxWidth, thumbBoxHeight);
    // A new pixmap has undefined contents, so a row without a picture would otherwise drag random
    // pixels.
    picture.fill(Qt::transparent);
    if (!dragged.thumbnail.isNull())
        picture = QPixmap::fromImage(dragged.thumbnail.scaled(thumbBoxWidth, thumbBoxHeight));
    dragImages->setPixmap(picture);
    dragImages->resize(picture.size());
    ShowDragPicture(at);
    dragImages->show();
    dragTimer.start();
}

void CDesignListCtrl::StopDrag() {
    dragTimer.stop();
    dragImages.reset();
}

void CDesignListCtrl::ShowDragPicture(QPoint at) {
    // The point is kept even when no picture exists, because OnDragTimer and wheelEvent work from
    // it while the pointer rests.
    dragPoint = at;
    if (!dragImages) return;
    dragImages->move(at - QPoint(thumbBoxWidth / 2, thumbBoxHeight / 2));
    dragImages->show();
}

void CDesignListCtrl::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (IsDragging()) {
        // The right button cancels the drag; other presses are swallowed so that they cannot
        // change the selection that is being moved.
        if (event->button() == Qt::RightButton) StopDrag();
        return;
    }
    pressPoint = at;
    dragPoint = at;
    CEmbListCtrl::mousePressEvent(event);
}

void CDesignListCtrl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (IsDragging()) {
        ShowDragPicture(at);
        return;
    }
    // Stored before the base call, which may lead to startDrag, where this point places the
    // picture.
    dragPoint = at;
    CEmbListCtrl::mouseMoveEvent(event);
}

void CDesignListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (IsDragging()) {
        if (event->button() != Qt::LeftButton) return;
        // The drag ends first, so that the picture and the timer are gone when the receiver reacts
        // to the drop.
        StopDrag();
        setUpdatesEnabled(false);
        Drop(at);
        setUpdatesEnabled(true);
        return;
    }
    // The base class settles the selection on release, so it must run before SelectedRows is read.
    // A click beside the rows sends an empty list.
    CEmbListCtrl::mouseReleaseEvent(event);
    if (!HasReceiver() || event->button() != Qt::LeftButton) return;
    emit selectElements(indexAt(at).isValid() ? SelectedRows() : std::vector<int>());
}

void CDesignListCtrl::wheelEvent(QWheelEvent* event) {
    if (!IsDragging()) {
        CEmbListCtrl::wheelEvent(event);
        return;
    }
    // Scrolling the viewport shifts its child widgets too, so the picture is hidden meanwhile and
    // then put back under the pointer.
    dragImages->hide();
    CEmbListCtrl::wheelEvent(event);
    ShowDragPicture(dragPoint);
}

void CDesignListCtrl::OnDragTimer() {
    const QPoint at = dragPoint;
    const int h = indexAt(at).row();
    // The timer runs only between BeginDrag and StopDrag, so dragImages exists here.
    if (h < 0) return;
    const int rowHeight = RowHeight();
    int target = -1;
    if (at.y() < rowHeight / 2) {
        // In the first row this gives -1, and nothing scrolls.
        target = h - 1;
    } else if (at.y() > viewport()->height() - rowHeight / 2 && h + 1 < RowCount()) {
        target = h + 1;
    }
    if (target < 0) return;
    dragImages->hide();
    scrollTo(model()->index(target, 0));
    ShowDragPicture(at);
}

std::optional<int> CDesignListCtrl::DropTarget(QPoint at) const {
    const std::vector<int> selected = SelectedRows();
    if (selected.empty()) return std::nullopt;
    const int first = selected.front();
    const int h = indexAt(at).row();
    if (h < 0) {
        // Below the rows: to the end, unless the selection already starts at the last row.
        if (!viewport()->rect().contains(at) || first + 1 == RowCount()) return std::nullopt;
        return RowCount();
    }
    if (h == first) return std::nullopt;
    // Before the row over whose upper half the pointer is, after the row over whose lower half.
    const int half = RowHeight() / 2;
    // With rows 112 high and the list at its top, row 2 covers y 224 to 335. A pointer at 250 is
    // moved up to 194, in row 1, and gives 2; one at 300 is moved to 244, still in row 2, and
    // gives 3.
    if (h > first) return indexAt(at - QPoint(0, half)).row() + 1;
    // Dragging upwards, the point moves down instead: 250 becomes 306, still row 2, and 300
    // becomes 356, row 3.
    return indexAt(at + QPoint(0, half)).row();
}

void CDesignListCtrl::Drop(QPoint at) {
    const std::optional<int> target = DropTarget(at);
    if (!target) return;
    if (HasReceiver()) emit moveSelectionBefore(*target);
    // A target equal to the row count means the end, where there is no row to scroll to.
    if (*target < RowCount()) scrollTo(model()->index(*target, 0));
}

}  // namespace tessel
