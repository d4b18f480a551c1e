// The lock "Preview": the merged design faded, one colour section at a time in full colour,
// stepped through with "+" and "-"; OK goes on with the operation that asked, Cancel stops it.
#pragma once

#include "document/layout_build/unlock_preview.h"

#include <QDialog>
#include <QImage>

class QLineEdit;
class QPushButton;

namespace tessel {

class CUnlockPreviewDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 353;
    // The size of the dialog, and of the square picture frame in it, in pixels.
    static constexpr int kWidth = 377;
    static constexpr int kHeight = 432;

    CUnlockPreviewDlg(CUnlockPreview& preview, QWidget* parent = nullptr);

    // The picture frame shows this: the whole design faded and fitted to the frame, the current
    // section in full colour on top.
    QImage SectionPicture(QSize frameSize) const;

    QPushButton* nextButton = nullptr;
    QPushButton* previousButton = nullptr;
    QLineEdit* pageField = nullptr;
    QWidget* pictureFrame = nullptr;

private:
    void ShowSection();

    CUnlockPreview& preview;
};

}  // namespace tessel
