/*
 * Opens a PDF writer on the caller's device and sets its resolution, page layout and creator
 * before handing it over, so that the first page already has them.
 */
#include "print/pdf_pages.h"

#include <QMarginsF>
#include <QPageLayout>

namespace tessel {

std::unique_ptr<QPdfWriter> MakePdfPages(QIODevice* device, const QPageSize& paper) {
    auto pages = std::make_unique<QPdfWriter>(device);
    pages->setResolution(kPdfResolution);
    pages->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(7.5, 8.5, 7.5, 8.5),
                                     QPageLayout::Millimeter));
    pages->setCreator(QStringLiteral("TesselTool"));
    return pages;
}

}  // namespace tessel
