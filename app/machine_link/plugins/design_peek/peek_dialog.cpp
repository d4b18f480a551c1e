/*
 * Extends Qt's file dialog with a preview column. Each change of the current entry runs Preview,
 * which reads that file into a fresh design, draws it as a thumbnail and writes its size
 * underneath. Nothing carries over from one preview to the next, since both labels are emptied
 * first.
 */
#include "app/machine_link/plugins/design_peek/peek_dialog.h"

#include "files/emb_tessel_file.h"
#include "model/design_tree/emb_data.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tessel {
namespace {

constexpr int kPictureSide = 200;

// Extents are in tenths of a millimetre with top above bottom. A width of 1270 is 127.0 mm, shown
// as "5.00" inches in mode 0 and as "127.0" mm in any other mode.
QString SizeText(const RECT& extents, int unitMode) {
    const double widthMm = (extents.right - extents.left) / 10.0;
    const double heightMm = (extents.top - extents.bottom) / 10.0;
    if (unitMode == 0)
        return QStringLiteral("%1 x %2 inch")
            .arg(widthMm / 25.4, 0, 'f', 2)
            .arg(heightMm / 25.4, 0, 'f', 2);
    return QStringLiteral("%1 x %2 mm").arg(widthMm, 0, 'f', 1).arg(heightMm, 0, 'f', 1);
}

}  // namespace

CPeekDialog::CPeekDialog(bool open, int unitMode, QWidget* parent)
    : QFileDialog(parent), unitMode(unitMode) {
    // The preview column joins the dialog's own widget layout further down, which a native dialog
    // would not offer.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    picture = new QLabel;
    picture->setFixedSize(kPictureSide, kPictureSide);
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    size = new QLabel;
    size->setAlignment(Qt::AlignHCenter);
    column->addWidget(picture);
    column->addWidget(size);
    column->addStretch(1);
    // columnCount() is one past the last column, so the preview lands to the right of everything
    // and spans all rows.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(side, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &CPeekDialog::Preview);
}

void CPeekDialog::Preview(const QString& path) {
    // Cleared before any check, so a folder or an unreadable file leaves the column blank instead
    // of showing the previous design.
    picture->clear();
    size->clear();
    if (!QFileInfo(path).isFile()) return;
    CEmbData design;
    CEmbTesselFile reader;
    if (!reader.ReadFile(path.toStdString(), &design, nullptr)) return;
    design.UpdateBounds();
    const CDrawCtrl drawCtrl;
    picture->setPixmap(QPixmap::fromImage(MakeFittedThumbnail(drawCtrl, design, kPictureSide)));
    size->setText(SizeText(design.GetRect(), unitMode));
}

}  // namespace tessel
