// tessel layout: the road of one layout from an overall size to a layout file or machine image.
#include "cli/axis_json.h"
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/headless_document.h"
#include "cli/machine_option.h"
#include "cli/options.h"
#include "document/layout_build/built_in_designs.h"
#include "document/layout_hints.h"
#include "document/string_ids.h"
#include "document/string_table.h"
#include "files/emb_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <QTextStream>

namespace tessel::cli {
namespace {

const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kCollection = QStringLiteral("collection");
const QString kMotif = QStringLiteral("motif");
const QString kAcceptGaps = QStringLiteral("accept-gaps");
const QString kOut = QStringLiteral("out");
const QString kJson = QStringLiteral("json");
const QString kUnit = QStringLiteral("unit");

// "loops, meander, ... or chevrons": the names --motif accepts.
QString MotifNames() {
    QStringList names;
    for (const CMotifFamily& family : kMotifFamilies) names << QString::fromUtf8(family.name);
    // The last name is taken off before the join, so a, b, c become "a, b" and then "a, b or c".
    // takeLast needs a non-empty list, and the wording needs at least two families.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The family --motif names, the default when it is not given; empty (after reporting a usage
// error) for a name that is none of them.
std::optional<int> MotifOption(const QCommandLineParser& parser) {
    // The result is an index into kMotifFamilies, and 0, the first family, is a valid one. Callers
    // must test whether the optional is empty, not whether its value is zero.
    if (!parser.isSet(kMotif)) return 0;
    const QString name = parser.value(kMotif);
    const int family = FindMotifFamily(name.toStdString());
    if (family >= 0) return family;
    QTextStream(stderr) << "tessel: --motif " << name << ": not a motif (" << MotifNames() << ")\n";
    return std::nullopt;
}

// Messages of the document can span several lines, while a failure is reported on one. Each
// newline becomes one space, so "a\nb" reads "a b".
QString OneLine(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Takes the grid the document chose, or one with gaps when the user accepts them.
bool SettleGrid(CTesselToolRDoc& doc, bool acceptGaps) {
    // Both axes must be valid: a grid that fits across but leaves a gap down still needs
    // --accept-gaps.
    if (doc.CurrentX().valid && doc.CurrentY().valid) return true;
    if (!acceptGaps) {
        Fail(QStringLiteral("%1 x %2 mm: %3 (--accept-gaps takes it)")
                 .arg(doc.LayoutWidth())
                 .arg(doc.LayoutHeight())
                 .arg(OneLine(std::string(LoadString(kIdsEmptySpace).value_or("")))));
        return false;
    }
    // Reached only when the user allows gaps, as the call changes the document's grid. When even
    // that fails, the message gives the size as smaller than one pattern.
    if (doc.AcceptGaps()) return true;
    Fail(QStringLiteral("%1 x %2 mm: smaller than one pattern")
             .arg(doc.LayoutWidth())
             .arg(doc.LayoutHeight()));
    return false;
}

// Writes the layout in the format the path's extension selects. The grid must be settled and the
// design loaded before. Each failing branch reports its own reason, so the caller only turns false
// into an exit code.
bool WriteResult(CHeadlessDocument& headless, const QString& path) {
    CTesselToolRDoc& doc = *headless.doc;
    switch (CEmbFile::GetFileType(path.toStdString())) {
        case CEmbFile::kTly:
            if (doc.SaveLayoutFile(path.toStdString())) return true;
            // The reason is the last message the document showed to the scripted prompt; the
            // fallback text serves when it showed none.
            Fail(QStringLiteral("%1: %2").arg(path,
                                              OneLine(headless.LastMessage("cannot be written"))));
            return false;
        case CEmbFile::kQsi:
            // The title is the file name without its folder, set first so that it is in place when
            // the image is built.
            doc.SetTitle(QFileInfo(path).fileName().toStdString());
            // Nothing is sent to a machine: the document hands the image to the link bound in
            // CHeadlessDocument, which copies it into link.image. That copy is what gets written
            // to the path below.
            if (!doc.WriteLayoutToMachine()) {
                Fail(QStringLiteral("%1: the machine image cannot be built").arg(path));
                return false;
            }
            return WriteOutputFile(
                path, QByteArray(reinterpret_cast<const char*>(headless.link.image.data()),
                                 qsizetype(headless.link.image.size())));
        case CEmbFile::kDst:
        case CEmbFile::kExp:
            if (doc.ExportLayoutFile(path.toStdString())) return true;
            Fail(QStringLiteral("%1: %2").arg(path,
                                              OneLine(headless.LastMessage("cannot be written"))));
            return false;
        default:
            Fail(QStringLiteral("%1: a layout is written as .tly, .qsi, .dst or .exp").arg(path));
            return false;
    }
}

// Checks the options before it creates the document, so a usage error costs no layout work and
// writes nothing. After that the order is fixed: choices, mode, size, grid, design, output, since
// each step builds on the state the earlier ones left in the document.
int RunLayout(const QCommandLineParser& parser) {
    const QString unit = parser.value(kUnit);
    if (unit != QLatin1String("mm") && unit != QLatin1String("in")) {
        return UsageFail(QStringLiteral("--unit %1: must be mm or in").arg(unit));
    }
    const std::optional<int> width = LayoutLengthOption(parser, kWidth, unit);
    if (!width) return kUsageError;
    const std::optional<int> height = LayoutLengthOption(parser, kHeight, unit);
    if (!height) return kUsageError;
    const std::optional<tagMachineChoice> machine = MachineOption(parser);
    // The exit code is left to MachineFailureCode, since a missing machine is not always a usage
    // error.
    if (!machine) return MachineFailureCode(parser);
    const std::optional<int> motif = MotifOption(parser);
    if (!motif) return kUsageError;
    const QString out = parser.value(kOut);
    // Tested here as well as in WriteResult, so that a wrong extension is refused before any
    // design is loaded. A new format has to be added in both places.
    const std::int32_t outType = CEmbFile::GetFileType(out.toStdString());
    if (outType != CEmbFile::kTly && outType != CEmbFile::kQsi && outType != CEmbFile::kDst &&
        outType != CEmbFile::kExp) {
        return UsageFail(
            QStringLiteral("--out %1: a layout is written as .tly, .qsi, .dst or .exp").arg(out));
    }

    // The install folder is the parent of the program's folder: a tool in /opt/tessel/bin gives
    // /opt/tessel. cleanPath removes the ".." from the text of the path.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    CHeadlessDocument headless(machine->machineType,
                               QDir::cleanPath(programFolder.filePath("..")).toStdString());
    CTesselToolRDoc& doc = *headless.doc;
    // The motif and the collection are chosen before the size is applied and the design loaded, so
    // that both steps work with them. Without --collection the document keeps its own choice.
    doc.ChooseMotifFamily(*motif);
    if (parser.isSet(kCollection)) doc.UseDesignCollection(parser.value(kCollection).toStdString());
    // The host starts at StartPage, so the layout mode has to be set before the document is given
    // a size.
    headless.host.SetMode(MultipleDesignLayout);
    doc.ApplyLayoutSize(*width, *height);
    if (!SettleGrid(doc, parser.isSet(kAcceptGaps))) return kFailure;
    // Needs the settled grid, because the design is looked up for the base sizes of the two axes,
    // which the failure message names.
    if (!doc.LoadBuiltInDesign()) {
        return Fail(QStringLiteral("no built-in design of %1 x %2 mm: %3")
                        .arg(doc.CurrentX().baseSize)
                        .arg(doc.CurrentY().baseSize)
                        .arg(OneLine(headless.LastMessage("it cannot be read"))));
    }
    if (!WriteResult(headless, out)) return kFailure;

    // Reached only once the file is written, so ok is always true in this answer.
    if (parser.isSet(kJson)) {
        QJsonObject answer = MachineJson(*machine);
        answer.insert(QStringLiteral("ok"), true);
        answer.insert(QStringLiteral("across"), AxisToJson(doc.CurrentX()));
        answer.insert(QStringLiteral("down"), AxisToJson(doc.CurrentY()));
        answer.insert(QStringLiteral("records"), doc.Design().GetRecordCount());
        answer.insert(QStringLiteral("layers"), doc.Design().GetLayerCount());
        answer.insert(QStringLiteral("path"), out);
        PrintJson(answer);
    } else {
        QTextStream(stdout) << out << ": " << doc.CurrentX().count << " x " << doc.CurrentY().count
                            << " patterns for " << MachineText(*machine) << "\n";
    }
    return kSuccess;
}

}  // namespace

CCommand LayoutCommand() {
    return {
        QStringLiteral("layout"),
        QStringLiteral("--width W --height H [--unit mm|in] [--machine T] [--motif NAME] "
                       "[--collection DIR] "
                       "[--accept-gaps] --out FILE [--json]"),
        QStringLiteral("Lays a built-in design out over a quilt and writes the layout."),
        [](QCommandLineParser& parser) {
            parser.addOption({kWidth,
                              QStringLiteral("The quilt's width, 100 to 3300 mm (tenths are "
                                             "rounded to the millimetre as the program does)."),
                              QStringLiteral("W")});
            parser.addOption({kHeight, QStringLiteral("The quilt's height, 100 to 3300 mm."),
                              QStringLiteral("H")});
            // The default "mm" is given to the parser itself, so RunLayout can read the value
            // without asking whether the option was set.
            parser.addOption({kUnit, QStringLiteral("The unit of W and H: mm (default) or in."),
                              QStringLiteral("unit"), QStringLiteral("mm")});
            AddMachineOption(parser, QStringLiteral("Its hoop gives the patterns' sizes."));
            // The default named in the help is family 0, the index MotifOption returns when the
            // option is absent; the two must stay the same.
            parser.addOption({kMotif,
                              QStringLiteral("The quilting motif: %1 (default %2).")
                                  .arg(MotifNames(), QString::fromUtf8(kMotifFamilies[0].name)),
                              QStringLiteral("NAME")});
            parser.addOption({kCollection, QStringLiteral("The folder of built-in designs to use."),
                              QStringLiteral("DIR")});
            parser.addOption(
                {kAcceptGaps, QStringLiteral("Lays out even when empty space stays.")});
            parser.addOption(
                {kOut,
                 QStringLiteral("The layout file (.tly), the machine image (.qsi), or the "
                                "merged design as .dst or .exp (no thread colours)."),
                 QStringLiteral("FILE")});
        },
        RunLayout,
        0,
        0,
        {kWidth, kHeight, kOut},
    };
}

}  // namespace tessel::cli
