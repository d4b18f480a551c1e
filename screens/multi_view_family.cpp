// The motif family on the multiple-layout screen: the ribbon's drop-down offers every family with
// a picture of its own design, and the choice is the one Next lays out and the stored one.
#include "document/document_host.h"
#include "document/layout_build/built_in_designs.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_file.h"
#include "model/design_tree/strand_spacing.h"
#include "model/stitch_stream/stitch_record.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"
#include "screens/multi_view.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QPixmap>

namespace tessel {
namespace {

// The pictures show each family at this pair of base sizes, which both hoops' collections hold.
constexpr int kPictureBaseSize = 135;
// Drawn at twice the list's size and smoothed down, each one-pixel stitch line turns into a thin
// light one.
constexpr int kPictureSide = 48;
// A picture shows the middle of the design, about this many of its strands across: the whole of a
// dense motif at the list's size is one dark patch, whereas a few strands stand several pixels
// apart, whatever the family's spacing.
constexpr double kStrandsShown = 6;

// The middle of the family's design drawn from its own file; an empty picture when the file
// cannot be read.
QIcon FamilyPicture(const CTesselToolRDoc& doc, int family) {
    CEmbData design;
    CEmbFile reader;
    const std::filesystem::path path = BuiltInDesignPath(
        doc.InstallFolder(), doc.HoopIndex(), family, kPictureBaseSize, kPictureBaseSize);
    if (!reader.ReadFile(path, &design) || !design.CenterOrigin()) return {};
    // A thumbnail's half extent spans kThumbnailZoom % of its side.
    const int shown = std::min(int(kStrandsShown * StrandSpacing(design)),
                               kPictureBaseSize * 10) *
                      kThumbnailZoom / 100;
    return QIcon(
        QPixmap::fromImage(MakeDesignThumbnail(CDrawCtrl(), design, shown, shown, kPictureSide)));
}

QString FamilyTitle(const CMotifFamily& family) {
    QString title = QString::fromUtf8(family.name);
    title[0] = title[0].toUpper();
    return title;
}

}  // namespace

void CMultiView::SetFamilyBox(QComboBox* box) { familyBox = box; }

void CMultiView::OfferFamilies() {
    // The pictures come from the collection of the document's hoop, drawn again when it changes.
    if (!familyBox || offeredHoop == context.doc.HoopIndex()) return;
    offeredHoop = context.doc.HoopIndex();
    const QSignalBlocker quiet(familyBox);
    familyBox->clear();
    for (std::size_t i = 0; i < kMotifFamilies.size(); ++i)
        familyBox->addItem(FamilyPicture(context.doc, int(i)), FamilyTitle(kMotifFamilies[i]));
    familyBox->setCurrentIndex(context.doc.MotifFamily());
}

void CMultiView::ChooseFamily() {
    const int family = familyBox->currentIndex();
    if (family < 0) return;
    context.doc.ChooseMotifFamily(family);
    viewport()->update();
}

}  // namespace tessel
