// The motif family on the multiple-layout screen: the ribbon's drop-down offers every family with
// a picture of its own design, and the choice is the one Next lays out and the stored one.
#include "document/document_host.h"
#include "document/layout_build/built_in_designs.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_file.h"
#include "render/design_thumbnail.h"
#include "render/draw_ctrl.h"
#include "screens/multi_view.h"

#include <QComboBox>
#include <QPixmap>

namespace tessel {
namespace {

// The pictures show each family at this pair of base sizes, which both hoops' collections hold.
constexpr int kPictureBaseSize = 135;
// Drawn large and smoothed down to the list's size, a dense motif stays readable instead of
// running into one dark patch of one-pixel lines.
constexpr int kPictureSide = 48;

// The family's design drawn from its own file; an empty picture when the file cannot be read.
QIcon FamilyPicture(const CTesselToolRDoc& doc, int family) {
    CEmbData design;
    CEmbFile reader;
    const std::filesystem::path path = BuiltInDesignPath(
        doc.InstallFolder(), doc.HoopIndex(), family, kPictureBaseSize, kPictureBaseSize);
    if (!reader.ReadFile(path, &design) || !design.CenterOrigin()) return {};
    return QIcon(QPixmap::fromImage(MakeFittedThumbnail(CDrawCtrl(), design, kPictureSide)));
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
