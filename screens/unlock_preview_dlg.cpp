#include "screens/unlock_preview_dlg.h"

#include "render/draw_ctrl.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessel {
namespace {

// The frame paints the picture of its dialog stretched over itself.
class CPictureFrame : public QWidget {
public:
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
    layout->addWidget(pictureFrame, 1);
    layout->addLayout(stepping);
    layout->addWidget(buttons);

    connect(nextButton, &QPushButton::clicked, this, [this] {
        if (this->preview.Next()) ShowSection();
    });
    connect(previousButton, &QPushButton::clicked, this, [this] {
        if (this->preview.Previous()) ShowSection();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowSection();
}

void CUnlockPreviewDlg::ShowSection() {
    pageField->setText(QString::fromStdString(preview.PageText()));
    pictureFrame->update();
}

QImage CUnlockPreviewDlg::SectionPicture(QSize frameSize) const {
    // The area about the design's origin is widened to the frame's proportions, so that the
    // stretch into the frame keeps the design's shape.
    const POINT half = preview.PaintHalfSize();
    double halfWidth = half.x;
    double halfHeight = half.y;
    const double frameRatio =
        double(std::max(1, frameSize.width())) / std::max(1, frameSize.height());
    if (halfWidth / halfHeight < frameRatio)
        halfWidth = halfHeight * frameRatio;
    else
        halfHeight = halfWidth / frameRatio;

    const CTenthMmMapping screen(*this);
    const int scale = CUnlockPreview::kDisplayScale;
    const QSize pixels = screen.ToDeviceSize(int(2 * halfWidth), int(2 * halfHeight));
    QImage picture(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.setDotsPerMeterX(screen.DotsPerMetreX());
    picture.setDotsPerMeterY(screen.DotsPerMetreY());
    picture.fill(Qt::white);

    QPainter dc(&picture);
    dc.setWorldTransform(
        CTenthMmMapping(picture).Transform(QPointF(picture.width() / 2.0, picture.height() / 2.0)));
    CDrawCtrl faded;
    faded.blendPercent = CUnlockPreview::kBackgroundFade;
    faded.DrawData(preview.Design(), dc, scale);
    CDrawCtrl().DrawLayer(preview.Design(), preview.Section(), dc, scale);
    return picture;
}

}  // namespace tessel
