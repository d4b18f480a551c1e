// The "Design List": one row per top-level design in sewing order, kept in step with the editing
// screen's selection, reordered by dragging rows and emptied of designs by the Delete key.
#pragma once

#include "screens/design_list/emb_list_ctrl.h"

#include <memory>
#include <optional>
#include <vector>

#include <QPoint>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace tessel {

class CDesignListCtrl : public CEmbListCtrl {
    Q_OBJECT

public:
    static constexpr int kDragTimerPeriod = 250;  // ms between rows while scrolling on an edge

    explicit CDesignListCtrl(QWidget* parent = nullptr);
    ~CDesignListCtrl() override;

    // All rows again from the designs in sewing order; each row is selected as its design is.
    void Rebuild(const std::vector<std::unique_ptr<CEmbNode>>& elements);
    // Texts and selection again from the designs; the pictures stay.
    void RefreshRows();
    void InsertRow(const CEmbNode& element, int index);
    void FillTexts(ListRow& row) override;

    // The screen that acts on the list's requests; while there is none (or it is gone), clicks
    // and drops change only the list's own selection.
    void SetReceiver(QObject* screen) { receiver = screen; }
    QObject* Receiver() const { return receiver; }

    bool IsDragging() const { return dragImages != nullptr; }
    // Where a drop at a viewport point would move the selection: before this row index.
    std::optional<int> DropTarget(QPoint at) const;

signals:
    // Select exactly the designs at these row indices (ascending); none clears the selection.
    void selectElements(const std::vector<int>& indices);
    // Move the selected designs before the design at this index.
    void moveSelectionBefore(int target);
    void deleteSelected();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool HasReceiver() const { return !receiver.isNull(); }
    void BeginDrag(int row, QPoint at);
    // Ends the drag picture and the timer; nothing moves.
    void StopDrag();
    void Drop(QPoint at);
    void OnDragTimer();
    void ShowDragPicture(QPoint at);

    QPointer<QObject> receiver;
    // The drag picture; it exists only while a drag is in progress.
    std::unique_ptr<QLabel> dragImages;
    QTimer dragTimer;
    QPoint pressPoint;
    // Where the pointer last was in the viewport.
    QPoint dragPoint;
};

}  // namespace tessel
