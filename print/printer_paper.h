// The paper a print job goes on: the printer's own, with its own margins, unless the user picked
// another in Print Setup; the paper of the user's locale where no printer says.
#pragma once

#include <optional>

#include <QList>
#include <QPageSize>
#include <QString>

class QPrinter;
class QPrinterInfo;

namespace tessel {

// What a printer reports of its paper.
struct tagPrinterPaper {
    QPageSize defaultSize;  // invalid when the printer reports none
    QList<QPageSize> supportedSizes;
};

tagPrinterPaper PrinterPaperOf(const QPrinterInfo& printer);

// The paper of the user's locale (LC_PAPER), A4 where the locale has none.
QPageSize LocalePaper();

// The picked paper when the printer takes it (or does not say what it takes), else the
// printer's own paper, else localePaper.
QPageSize JobPaper(const tagPrinterPaper& printer, const std::optional<QPageSize>& picked,
                   const QPageSize& localePaper);

// The standard page size of that name ("A4", "letter", "US Letter", "ANSI A", "Tabloid"),
// without regard to case and spaces.
std::optional<QPageSize> PaperNamed(const QString& name);
// The common names, for messages: "A3, A4, A5, ...".
QString CommonPaperNames();

// Puts the paper of JobPaper into a printer that prints on paper, with the printer's own
// printable margins, so that nothing on the page is shrunk to fit.
void UseJobPaper(QPrinter& printer, const std::optional<QPageSize>& picked);

}  // namespace tessel
