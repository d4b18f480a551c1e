// tessel print: the 1:1 templates of a layout's pattern section and its summary page, as a PDF.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing_options.h"
#include "document/layout_file/layout_restore.h"
#include "files/emb_tessel_file.h"
#include "print/emb_tessel_print.h"
#include "print/pdf_pages.h"
#include "print/print_job.h"

#include <QBuffer>
#include <QFileInfo>

#include <cmath>

namespace tessel::cli {
namespace {

// The layout the file records; a design without one is printed as a single pattern of its own
// size, without an overall area.
std::optional<MultipleDesignInfo> LayoutOf(const MultipleDesignInfo& saved,
                                           const CEmbData& design) {
    MultipleDesignInfo layout;
    layout.infoPresent = 1;
    if (saved.savedX.valid && saved.savedY.valid) {
        const std::optional<std::int32_t> width = SavedLength(saved.savedWidth);
        const std::optional<std::int32_t> height = SavedLength(saved.savedHeight);
        if (!width || !height) return std::nullopt;
        const std::optional<LayoutAxis> x = RestoredAxis(saved.savedX, *width);
        const std::optional<LayoutAxis> y = RestoredAxis(saved.savedY, *height);
        if (!x || !y) return std::nullopt;
        layout.savedX = *x;
        layout.savedY = *y;
        layout.savedWidth = *width;
        layout.savedHeight = *height;
        return layout;
    }
    const RECT rect = design.GetRect();
    for (auto [axis, extent] : {std::pair{&layout.savedX, rect.right - rect.left},
                                std::pair{&layout.savedY, rect.top - rect.bottom}}) {
        axis->valid = true;
        axis->count = 1;
        axis->unitSize = axis->totalSize = axis->baseSize = std::ceil(extent / 10.0);
    }
    return layout;
}

}  // namespace

int RunPrint(const QCommandLineParser& parser) {
    const QString path = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const QString paper = parser.value(kPaper).toLower();
    if (paper != QLatin1String("a4") && paper != QLatin1String("letter")) {
        return Fail(QStringLiteral("--paper must be A4 or Letter"));
    }
    CEmbTesselFile file;
    CEmbData design;
    MultipleDesignInfo saved;
    if (!file.ReadFile(path.toStdString(), &design, &saved)) {
        return Fail(QStringLiteral("%1: cannot be read as a design file").arg(path));
    }
    design.UpdateBounds();
    const std::optional<MultipleDesignInfo> layout = LayoutOf(saved, design);
    if (!layout) return Fail(QStringLiteral("%1: its layout record is damaged").arg(path));

    const tagPrintSource source{&design, *layout, 1, QFileInfo(path).fileName().toStdString()};
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    auto pages =
        MakePdfPages(&pdf, paper == QLatin1String("a4") ? QPageSize::A4 : QPageSize::Letter);
    CEmbTesselPrint printer;
    if (!PrintJob(printer, source, *pages)) {
        return Fail(QStringLiteral("%1: cannot be written").arg(out));
    }
    pages.reset();
    return WriteOutputFile(out, pdf.data()) ? kSuccess : kFailure;
}

}  // namespace tessel::cli
