// A PDF file as a paged device with the printing area of a home printer, for the tessel tool and
// the design catalogues.
#pragma once

#include <memory>

#include <QPageSize>
#include <QIODevice>
#include <QPdfWriter>
#include <QString>

namespace tessel {

// The dots per inch of the written pages; lines are placed to 1/1200 inch.
constexpr int kPdfResolution = 1200;

// Portrait pages of paper, with the unprintable edges of a typical printer (7.5 mm at the sides,
// 8.5 mm at the top and bottom) kept free, so that the file prints at 1:1 without being shrunk.
// The pages go to device, which must outlive the writer.
std::unique_ptr<QPdfWriter> MakePdfPages(QIODevice* device, const QPageSize& paper);

}  // namespace tessel
