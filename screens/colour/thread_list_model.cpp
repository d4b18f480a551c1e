/*
 * Serves the thread rows to a view as a flat table, with three columns or, for charts, four.
 * Clear, Append and Sort change the stored rows between the begin and end calls that Qt requires,
 * so that attached views stay in step. The load number travels with its row through sorting, while
 * row positions do not last.
 */
#include "screens/colour/thread_list_model.h"

#include "gui_interfaces/ui_text.h"

#include <algorithm>
#include <cstddef>

namespace tessel {

namespace {

// The value a text starts with as a decimal number: leading blanks and a sign are accepted and
// reading stops at the first other character, so "0058" is 58 and "SB" or "B225" are 0.
long long LeadingDecimal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    // The bound stops the reading of very long digit strings before the value could overflow.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value < 1'000'000'000'000; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return negative ? -value : value;
}

}  // namespace

int CThreadListModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a thread has no children.
    return parent.isValid() ? 0 : int(rows.size());
}

int CThreadListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (chartColumns ? 4 : 3);
}

QVariant CThreadListModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which Row gives null and the view gets an empty value.
    const tagThreadRow* row = Row(index.row());
    if (!row) return {};
    switch (index.column()) {
        case kRowNumber:
            if (role == Qt::DisplayRole) return QString::asprintf("%3d", row->loadNumber);
            break;
        case kName:
            if (role == Qt::DisplayRole) return row->name;
            if (role == Qt::DecorationRole) return row->swatch;
            break;
        case kThreadNumber:
            if (role == Qt::DisplayRole) return row->numberText;
            break;
        default:
            break;
    }
    return {};
}

QVariant CThreadListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == kName) return UiText(10155);
    if (section == kThreadNumber) return UiText(10160);
    return QString();
}

void CThreadListModel::SetChartColumns(bool chart) {
    // A reset makes the views drop their selection, so it is skipped when nothing changes.
    if (chart == chartColumns) return;
    beginResetModel();
    chartColumns = chart;
    endResetModel();
}

void CThreadListModel::Clear() {
    beginResetModel();
    rows.clear();
    endResetModel();
}

void CThreadListModel::Append(tagThreadRow row) {
    // The new row's position is announced while the vector still has its old size.
    beginInsertRows({}, int(rows.size()), int(rows.size()));
    rows.push_back(std::move(row));
    endInsertRows();
}

// The pointer holds only until the rows are next changed or sorted.
const tagThreadRow* CThreadListModel::Row(int row) const {
    return row >= 0 && row < int(rows.size()) ? &rows[std::size_t(row)] : nullptr;
}

void CThreadListModel::Sort(int column, bool ascending) {
    if (column != kRowNumber && column != kName && column != kThreadNumber) return;
    const auto less = [column](const tagThreadRow& a, const tagThreadRow& b) {
        if (column == kName) return a.name < b.name;
        if (column == kRowNumber) return a.loadNumber < b.loadNumber;
        // Compared by value, 58 comes before 0100; as text it would come after.
        return LeadingDecimal(a.numberText) < LeadingDecimal(b.numberText);
    };
    // Rows move without their persistent indexes being updated, so this is a reset, and the view's
    // selection is lost.
    beginResetModel();
    std::stable_sort(rows.begin(), rows.end(), [&](const tagThreadRow& a, const tagThreadRow& b) {
        // Descending swaps the arguments instead of negating the result, which would break the
        // strict ordering that the sort needs. Rows that compare equal, such as numbers SB and
        // B225, which both count as 0, keep their order in either direction.
        return ascending ? less(a, b) : less(b, a);
    });
    endResetModel();
}

}  // namespace tessel
