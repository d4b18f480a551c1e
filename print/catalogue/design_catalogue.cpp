/*
 * Lays out the designs of the given folders as a paged catalogue on a paint device.
 * WriteDesignCatalogue reads and sorts every folder before it starts painting, so a folder that
 * fails leaves nothing drawn. Pages are grids filled row by row, and each folder starts again at
 * slot 0 and so on a new page. Lengths are tenths of a millimetre with y growing upwards, so the
 * top() of a cell is its lower edge on the page.
 */
#include "print/catalogue/design_catalogue.h"

#include "document/layout_build/built_in_designs.h"
#include "files/emb_tessel_file.h"
#include "print/page_text.h"
#include "print/print_pens.h"
#include "print/print_job.h"
#include "print/page_tiling.h"
#include "render/draw_ctrl.h"
#include "render/tenth_mm_mapping.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include <QPagedPaintDevice>
#include <QPainter>

namespace tessel {
namespace {

// Pictures at 1:4, so that every design of a collection is drawn at the same scale.
constexpr int kPictureZoom = 25;
constexpr int kColumns = 3;
constexpr int kRows = 4;
// Below each picture: the base sizes and the stitch count.
constexpr int kCaptionHeight = 110;

struct tagEntry {
    std::filesystem::path path;
    int across = 0;  // base sizes in mm, from the file name
    int down = 0;
    // Held by pointer, so that sorting the entries moves pointers and not whole patterns.
    std::unique_ptr<CEmbData> design = std::make_unique<CEmbData>();
};

// Designs are named by their base sizes, "165x135.qst"; others follow in name order.
std::tuple<int, int> BaseSizes(const std::filesystem::path& path) {
    int across = 0;
    int down = 0;
    char rest = 0;
    const std::string stem = path.stem().string();
    // The %c catches anything after the second number: "165x135" gives 2 conversions and is taken,
    // "165x135b" gives 3 and is refused, "rose" gives 0. A width of 0 then marks a design without
    // sizes.
    if (std::sscanf(stem.c_str(), "%dx%d%c", &across, &down, &rest) != 2) return {0, 0};
    return {across, down};
}

bool ReadEntries(const std::filesystem::path& folder, std::vector<tagEntry>& entries,
                 std::string* error) {
    std::error_code failure;
    // A folder that cannot be opened sets failure and gives an empty range, so it ends at the
    // check below the loop.
    for (const auto& item : std::filesystem::directory_iterator(folder, failure)) {
        if (item.path().extension() != ".qst") continue;
        tagEntry& entry = entries.emplace_back();
        entry.path = item.path();
        std::tie(entry.across, entry.down) = BaseSizes(item.path());
        CEmbTesselFile file;
        if (!file.ReadFile(item.path(), entry.design.get(), nullptr)) {
            *error = item.path().string() + ": cannot be read";
            return false;
        }
        entry.design->UpdateBounds();
    }
    if (failure || entries.empty()) {
        *error = folder.string() + ": holds no designs";
        return false;
    }
    std::sort(entries.begin(), entries.end(), [](const tagEntry& a, const tagEntry& b) {
        const bool aNamed = a.across != 0;
        const bool bNamed = b.across != 0;
        // False sorts before true, so designs with sizes come first, ordered as numbers: 90x100
        // stands before 165x135, which comparing names would turn round. The path settles ties.
        return std::tuple(!aNamed, a.across, a.down, a.path) <
               std::tuple(!bNamed, b.across, b.down, b.path);
    });
    return true;
}

QString Caption(const tagEntry& entry) {
    if (entry.across != 0) return QStringLiteral("%1 x %2 mm").arg(entry.across).arg(entry.down);
    return QString::fromStdString(entry.path.stem().string());
}

void DrawEntry(QPainter& dc, const tagEntry& entry, const QRectF& cell) {
    const QFont font = PrintFont(kPageTextHeight);
    // The middle of the space above the caption band: in a cell 600 high from y 0, (600 + 110) / 2
    // = 355, halfway between 110 and 600.
    const QPointF centre(cell.center().x(), cell.top() + (cell.height() + kCaptionHeight) / 2);
    // The pattern's frame at its base size, and its stitches at their true place in it.
    if (entry.across != 0) {
        // Millimetres to tenths, then to the picture's scale: 165 mm is 1650 tenths, and at 25 %
        // 412.5, or 41.25 mm on paper.
        const double w = entry.across * 10.0 * kPictureZoom / 100;
        const double h = entry.down * 10.0 * kPictureZoom / 100;
        dc.save();
        dc.setPen(DashDotDotPen());
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
        dc.restore();
    }
    dc.save();
    // Puts the origin at the middle of the frame for the stitches; the restore below brings back
    // page coordinates, which the captions need.
    dc.translate(centre);
    CDrawCtrl drawCtrl;
    drawCtrl.applyTransform = 0;
    drawCtrl.softenWhite = 1;
    drawCtrl.DrawData(*entry.design, dc, kPictureZoom);
    dc.restore();

    const QString caption = Caption(entry);
    const QString stitches = QStringLiteral("%1 stitches").arg(entry.design->GetRecordCount());
    const double bottom = cell.top() + kCaptionHeight;
    DrawTextAt(dc, font, cell.center().x() - TextSize(font, caption).width() / 2, bottom - 10,
               caption);
    DrawTextAt(dc, font, cell.center().x() - TextSize(font, stitches).width() / 2, bottom - 55,
               stitches);
}

// "Design Collection / Tessel designs": the folder and the one that holds it.
QString FolderTitle(const std::filesystem::path& folder) {
    const std::filesystem::path absolute = std::filesystem::absolute(folder).lexically_normal();
    // A path that ends in a slash has no file name, so its parent is the folder itself: "/a/b/"
    // becomes "/a/b" and gives the title "a / b".
    const std::filesystem::path named = absolute.has_filename() ? absolute : absolute.parent_path();
    return QString::fromStdString(named.parent_path().filename().string() + " / " +
                                  named.filename().string());
}

}  // namespace

std::vector<std::filesystem::path> CatalogueFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> families;
    std::error_code failure;
    for (const CMotifFamily& family : kMotifFamilies)
        if (std::filesystem::is_directory(folder / family.folder, failure))
            families.push_back(folder / family.folder);
    // With no family folder inside, the folder stands for itself even when it does not exist;
    // ReadEntries then reports it.
    if (families.empty()) families.push_back(folder);
    return families;
}

bool WriteDesignCatalogue(const std::vector<std::filesystem::path>& folders,
                          QPagedPaintDevice& device, std::string* error) {
    std::vector<std::vector<tagEntry>> sections(folders.size());
    for (std::size_t f = 0; f < folders.size(); ++f)
        if (!ReadEntries(folders[f], sections[f], error)) return false;
    QPainter dc;
    if (!dc.begin(&device)) {
        *error = "the catalogue cannot be written";
        return false;
    }
    const tagPageRect rect = PrintableRect(device);
    const double cellWidth = double(rect.Width()) / kColumns;
    const double cellHeight = double(rect.BodyHeight()) / kRows;
    const int perPage = kColumns * kRows;
    int page = 0;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const QString title = FolderTitle(folders[f]);
        const std::vector<tagEntry>& entries = sections[f];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Slots count within one folder: with 12 to a page, entry 12 is slot 0 and opens a
            // page, and entry 19 is slot 7, column 1 of row 2.
            const int slot = int(i % perPage);
            if (slot == 0) {
                // The painter begins on a first page that is already there, so only later ones are
                // asked for.
                if (page > 0) device.newPage();
                ++page;
                dc.setWorldTransform(CTenthMmMapping(device).Transform());
                DrawTextAt(dc, PrintFont(kSummaryTextHeight), rect.left + 70, rect.top - 60, title);
                const QString number = QStringLiteral("- %1 -").arg(page);
                const QFont font = PrintFont(kPageTextHeight);
                DrawTextAt(dc, font, (rect.Width() - TextSize(font, number).width()) / 2,
                           rect.bottom + kFooterBand - 60, number);
            }
            const int col = slot % kColumns;
            const int row = slot / kColumns;
            const QRectF cell(rect.left + col * cellWidth, rect.BodyTop() - (row + 1) * cellHeight,
                              cellWidth, cellHeight);
            DrawEntry(dc, entries[i], cell);
        }
    }
    return dc.end();
}

}  // namespace tessel
