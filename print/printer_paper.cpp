#include "print/printer_paper.h"

#include <algorithm>
#include <cstdint>

#include <QPrinter>
#include <QPrinterInfo>

#include <langinfo.h>
#include <locale.h>

namespace tessel {

tagPrinterPaper PrinterPaperOf(const QPrinterInfo& printer) {
    if (printer.isNull()) return {};
    return {printer.defaultPageSize(), printer.supportedPageSizes()};
}

QPageSize LocalePaper() {
    const locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(0));
    if (paper == locale_t(0)) return QPageSize(QPageSize::A4);
    // glibc gives these as whole millimetres in the pointer's bits.
    const auto width = int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    const auto height =
        int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
    // Both sizes are plain numbers by now, so the locale can be freed; nothing read from it is
    // used later.
    freelocale(paper);
    if (width <= 0 || height <= 0) return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
}

QPageSize JobPaper(const tagPrinterPaper& printer, const std::optional<QPageSize>& picked,
                   const QPageSize& localePaper) {
    // Sizes are compared by dimensions, not by name, and a pick that the printer does not list
    // falls through to the default below.
    if (picked && picked->isValid()) {
        const bool taken =
            printer.supportedSizes.isEmpty() ||
            std::any_of(printer.supportedSizes.begin(), printer.supportedSizes.end(),
                        [&](const QPageSize& size) { return size.isEquivalentTo(*picked); });
        if (taken) return *picked;
    }
    if (printer.defaultSize.isValid()) return printer.defaultSize;
    return localePaper;
}

std::optional<QPageSize> PaperNamed(const QString& name) {
    const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')).toLower(); };
    const QString wanted = plain(name);
    if (wanted.isEmpty()) return std::nullopt;
    // Printers and other programs call the American sizes "US Letter" and "US Legal".
    const QString withoutUs = wanted.startsWith(QLatin1String("us")) ? wanted.sliced(2) : QString();
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto size = QPageSize::PageSizeId(id);
        if (size == QPageSize::Custom) continue;
        // Qt joins a size's other names to its first with "/": "Letter / ANSI A".
        QStringList names = QPageSize::name(size).split(QLatin1Char('/'));
        names << QPageSize::name(size) << QPageSize::key(size);
        for (const QString& each : names) {
            const QString known = plain(each);
            if (known == wanted || known == withoutUs) return QPageSize(size);
        }
    }
    return std::nullopt;
}

QString CommonPaperNames() {
    return QStringLiteral(
        "A3, A4, A5, B4, B5, Letter, Legal, Tabloid, Executive or another "
        "standard page size name");
}

void UseJobPaper(QPrinter& printer, const std::optional<QPageSize>& picked) {
    // A printer that writes a file has no paper of its own: its page layout stays as it was set.
    if (printer.outputFormat() != QPrinter::NativeFormat) return;
    printer.setPageSize(JobPaper(PrinterPaperOf(QPrinterInfo(printer)), picked, LocalePaper()));
    // The page size brings the printer's printable margins as the least it allows.
    const QPageLayout layout = printer.pageLayout();
    // The margins are bare numbers in the layout's units, so the units are passed with them.
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

}  // namespace tessel
