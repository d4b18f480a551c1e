// tessel grid and tessel fit: the grid rule along one axis.
#include "cli/axis_json.h"
#include "cli/command.h"
#include "cli/options.h"
#include "document/grid_rule.h"
#include "document/layout_hints.h"

#include <utility>

#include <QJsonObject>
#include <QTextStream>

namespace tessel::cli {
namespace {

const QString kHoop = QStringLiteral("hoop");
const QString kLength = QStringLiteral("length");
const QString kBase = QStringLiteral("base");
const QString kLargest = QStringLiteral("largest");
const QString kHints = QStringLiteral("hints");
const QString kJson = QStringLiteral("json");

// A remainder this large is offered better lengths in the size dialog.
constexpr double kHintedRemainder = 10;

void PrintAxis(const LayoutAxis& axis) {
    QTextStream out(stdout);
    // Only an axis without patterns gets this message; one that is not valid but has a count is
    // printed with its remainder.
    if (!axis.valid && axis.count == 0) {
        out << "no whole number of patterns fills this length\n";
        return;
    }
    out << axis.count << " x " << axis.unitSize << " mm (base " << axis.baseSize << " mm at "
        << axis.percent << " %), " << axis.totalSize << " mm in all, " << axis.remainder
        << " mm left over\n";
}

// Accepts only the hoop codes 31 and 43, lets ChooseBaseSize pick the layout for the length, and
// prints the same axis as JSON or text.
int RunGrid(const QCommandLineParser& parser) {
    const std::optional<int> hoop = ChoiceOption(parser, kHoop, {31, 43});
    if (!hoop) return kUsageError;
    const std::optional<int> length = IntOption(parser, kLength, 1, kMaxLayoutLength);
    if (!length) return kUsageError;
    const LayoutAxis axis = ChooseBaseSize(*length, *hoop);
    if (parser.isSet(kJson)) {
        PrintJson(AxisToJson(axis));
    } else {
        PrintAxis(axis);
    }
    return kSuccess;
}

// The four values are the ends of two ranges of lengths, one below and one above. A hint that was
// not worked out keeps its default values here, so the four keys are present in every case.
QJsonObject HintsToJson(const LayoutHint& hint) {
    return {
        {QStringLiteral("belowLow"), hint.lowBelow},
        {QStringLiteral("belowHigh"), hint.highBelow},
        {QStringLiteral("aboveLow"), hint.lowAbove},
        {QStringLiteral("aboveHigh"), hint.highAbove},
    };
}

// FitDesign works on axis in place: baseSize goes in, and what it leaves there is printed
// afterwards. A poor fit is still a successful run, told through good and not through the exit
// code.
int RunFit(const QCommandLineParser& parser) {
    const std::optional<int> base = IntOption(parser, kBase, 1, kMaxLayoutLength);
    if (!base) return kUsageError;
    const std::optional<int> length = IntOption(parser, kLength, 1, kMaxLayoutLength);
    if (!length) return kUsageError;
    const std::optional<int> largest = IntOption(parser, kLargest, 1, kMaxLayoutLength);
    if (!largest) return kUsageError;
    LayoutAxis axis;
    axis.baseSize = *base;
    const bool good = FitDesign(axis, *length, *largest);
    LayoutHint hint;
    // With less than 10 mm left over no search is made, and hint stays equal to LayoutHint{}.
    if (axis.remainder >= kHintedRemainder) {
        // The lower end of the 90 % to 110 % range: a base of 200 mm gives 180.
        const int minimum = int(axis.baseSize * 90 / 100 + 0.5);
        hint = FindLayoutHint(axis, *length, *largest, minimum);
    }
    if (parser.isSet(kJson)) {
        QJsonObject object = AxisToJson(axis);
        object.insert(QStringLiteral("good"), good);
        // With --hints the object is added even when no search was made; the text form below
        // leaves the line out in that case.
        if (parser.isSet(kHints)) object.insert(QStringLiteral("hints"), HintsToJson(hint));
        PrintJson(object);
        return kSuccess;
    }
    PrintAxis(axis);
    // PrintAxis has its own stream, which is flushed when it returns, so these lines come after
    // the axis.
    QTextStream out(stdout);
    out << (good ? "filled well\n" : "not filled well\n");
    if (parser.isSet(kHints) && hint != LayoutHint{}) {
        out << "lengths that fill well: " << hint.lowBelow << " to " << hint.highBelow << " mm, "
            << hint.lowAbove << " to " << hint.highAbove << " mm\n";
    }
    return kSuccess;
}

// A value name makes the parser expect a value after the option; without one, as for --hints, it
// is a plain switch.
QCommandLineOption ValueOption(const QString& name, const QString& text, const QString& value) {
    return {name, text, value};
}

}  // namespace

// The list at the end holds the options that the usage line shows without brackets; the two need
// to agree.
CCommand GridCommand() {
    return {
        QStringLiteral("grid"),
        QStringLiteral("--hoop H --length L [--json]"),
        QStringLiteral("Chooses the built-in base size, count and percent that fill a length."),
        [](QCommandLineParser& parser) {
            parser.addOption(ValueOption(kHoop, QStringLiteral("The hoop code (31 or 43)."),
                                         QStringLiteral("H")));
            parser.addOption(ValueOption(kLength, QStringLiteral("The length to fill, in mm."),
                                         QStringLiteral("L")));
        },
        RunGrid,
        0,
        0,
        {kHoop, kLength},
    };
}

CCommand FitCommand() {
    return {
        QStringLiteral("fit"),
        QStringLiteral("--base B --length L --largest M [--hints] [--json]"),
        QStringLiteral("Fits a design of a base size into a length, 90 % to 110 %."),
        [](QCommandLineParser& parser) {
            parser.addOption(ValueOption(kBase, QStringLiteral("The design's base size, in mm."),
                                         QStringLiteral("B")));
            parser.addOption(ValueOption(kLength, QStringLiteral("The length to fill, in mm."),
                                         QStringLiteral("L")));
            parser.addOption(
                ValueOption(kLargest, QStringLiteral("The largest pattern the hoop takes, in mm."),
                            QStringLiteral("M")));
            parser.addOption(
                {kHints, QStringLiteral("Adds the lengths nearby that would fill well.")});
        },
        RunFit,
        0,
        0,
        {kBase, kLength, kLargest},
    };
}

}  // namespace tessel::cli
