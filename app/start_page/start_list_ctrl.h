// The list of the start page: five entries of a title and two lines with a picture, 90 pixels
// high. The entry under the pointer is the selected one, and one click activates it.
#pragma once

#include <QImage>
#include <QListWidget>

namespace tessel {

class CStartListCtrl : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 90;
    static constexpr int kRowCount = 5;
    // Rows narrower than this show no picture.
    static constexpr int kPictureMinRowWidth = 108;
    enum Role : int { kLine1Role = Qt::UserRole + 1, kLine2Role, kLine3Role };

    explicit CStartListCtrl(QWidget* parent = nullptr);

    // Fills the five rows from the string table; false when a title is missing.
    bool Populate();
    // A strip of 88 x 70 cells, one per row; a null picture draws none.
    void SetPictures(QImage strip);
    const QImage& Pictures() const { return pictures; }

signals:
    void rowActivated(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage pictures;
};

}  // namespace tessel
