/*
 * Shows a design faded, with one section at a time drawn strongly over it, and lets the user step
 * through the sections. The step buttons move the shared CUnlockPreview, and a successful step
 * calls ShowSection, which renews the page text and schedules a repaint. The frame's paint event
 * then asks the dialog for a picture of its current size, so resizing redraws the design rather
 * than stretching an old image. The preview is held by reference and must outlive the dialog.
 */
#include "screens/unlock_preview_dlg.h"

#include "render/draw_ctrl.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessel {
namespace {

constexpr int kMarginPixels = 8;
// The design is fitted to the frame, so it is drawn at its own size and then scaled.
constexpr int kFullSize = 100;
// The current section stands out from the faded rest by its colour and a broader line.
constexpr int kSectionPenWidth = 3;

// The frame paints the picture of its dialog stretched over itself.
class CPictureFrame : public QWidget {
public:
    // The dialog is still under construction when it passes itself in, so only the reference is
    // kept here; the picture is first asked for when painting.
    explicit CPictureFrame(const CUnlockPreviewDlg& dialog, QWidget* parent)
        : QWidget(parent), dialog(dialog) {
        setMinimumSize(200, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter dc(this);
        dc.drawImage(rect(), dialog.SectionPicture(size()));
        dc.setPen(palette().color(QPalette::Mid));
        dc.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    const CUnlockPreviewDlg& dialog;
};

}  // namespace

CUnlockPreviewDlg::CUnlockPreviewDlg(CUnlockPreview& preview, QWidget* parent)
    : QDialog(parent), preview(preview) {
    setWindowTitle(tr("Preview"));
    resize(kWidth, kHeight);

    pictureFrame = new CPictureFrame(*this, this);
    previousButton = new QPushButton(QStringLiteral("-"), this);
    nextButton = new QPushButton(QStringLiteral("+"), this);
    pageField = new QLineEdit(this);
    pageField->setReadOnly(true);
    pageField->setAlignment(Qt::AlignCenter);
    pageField->setFixedWidth(90);
    for (QPushButton* button : {previousButton, nextButton}) {
        button->setFixedSize(40, 40);
        // Push buttons in a QDialog are auto-default, so without this Enter could step a section
        // instead of accepting.
        button->setAutoDefault(false);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* stepping = new QHBoxLayout;
    stepping->addStretch();
    stepping->addWidget(previousButton);
    stepping->addWidget(pageField);
    stepping->addWidget(nextButton);
    stepping->addStretch();
    auto* layout = new QVBoxLayout(this);
    // The stretch factor gives the spare height to the picture, not to the rows of buttons.
    layout->addWidget(pictureFrame, 1);
    layout->addLayout(stepping);
    layout->addWidget(buttons);

    // Within the lambda, this-> reaches the member; the constructor's parameter of the same name
    // is not captured. A step that fails leaves the display as it is.
    connect(nextButton, &QPushButton::clicked, this, [this] {
        if (this->preview.Next()) ShowSection();
    });
    connect(previousButton, &QPushButton::clicked, this, [this] {
        if (this->preview.Previous()) ShowSection();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs the page field and the frame, so it comes after both are made.
    ShowSection();
}

void CUnlockPreviewDlg::ShowSection() {
    pageField->setText(QString::fromStdString(preview.PageText()));
    pictureFrame->update();
}

QImage CUnlockPreviewDlg::SectionPicture(QSize frameSize) const {
    // An image without width or height would be null and could not be painted on, so each side is
    // at least one pixel.
    const QSize size = frameSize.expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The design fills the frame but for a margin, whatever its size, so that a section of a few
    // stitches can still be made out.
    const RECT e = preview.PaintExtents();
    const double roomX = std::max(1, size.width() - 2 * kMarginPixels);
    const double roomY = std::max(1, size.height() - 2 * kMarginPixels);
    // The extents are distances from the origin to each side, so opposite ones add up to the full
    // size. Taking the smaller ratio fits both directions without distorting the design.
    const double pixelsPerUnit =
        std::min(roomX / (e.left + e.right), roomY / (e.top + e.bottom));
    const double centreX = (e.right - e.left) / 2.0, centreY = (e.top - e.bottom) / 2.0;

    QPainter dc(&picture);
    dc.setRenderHint(QPainter::Antialiasing);
    // Moves the middle of the design to the middle of the frame and turns y upwards. In a frame
    // 200 wide, extents of 100 left and 300 right give a scale of 184 / 400 = 0.46 if the width
    // decides, and an x offset of 100 - 100 * 0.46 = 54. The left edge then lands at 54 - 46 = 8,
    // exactly the margin.
    dc.setWorldTransform(QTransform(pixelsPerUnit, 0, 0, -pixelsPerUnit,
                                    size.width() / 2.0 - centreX * pixelsPerUnit,
                                    size.height() / 2.0 + centreY * pixelsPerUnit));
    // The faded design is painted first so that the section lands on top of it. Both calls use the
    // same transform and full size, which keeps them aligned.
    CDrawCtrl faded;
    faded.blendPercent = CUnlockPreview::kBackgroundFade;
    faded.DrawData(preview.Design(), dc, kFullSize);
    CDrawCtrl current;
    current.penWidth = kSectionPenWidth;
    current.DrawLayer(preview.Design(), preview.Section(), dc, kFullSize);
    return picture;
}

}  // namespace tessel
