/*
 * Rewrites a filter as Qt's entries, pairing each text with the pattern after it.
 */
#include "app/machine_link/file_dialog_filter.h"

#include <QStringList>

namespace tessel {

QString QtFileDialogFilter(std::string_view filter) {
    const QStringList parts = QString::fromUtf8(filter.data(), qsizetype(filter.size()))
                                  .split(QLatin1Char('|'), Qt::KeepEmptyParts);
    QStringList entries;
    // "A|*.x;*.y||" splits into "A", "*.x;*.y" and two empty parts: the first pair gives "A (*.x
    // *.y)", and the empty text at 2 ends the loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (text.isEmpty()) break;
        entries << (text.contains(QLatin1Char('(')) ? text
                                                    : text + QStringLiteral(" (") + pattern + ')');
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace tessel
