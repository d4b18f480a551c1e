// tessel convert and tessel resize: a design file into another type, or stretched.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/options.h"
#include "model/convert/emb_convert.h"
#include "model/convert/emb_tessel_convert.h"
#include "model/convert/emb_unlock_convert.h"

#include <algorithm>
#include <utility>

namespace tessel::cli {
namespace {

const QString kHoop = QStringLiteral("hoop");
const QString kAcross = QStringLiteral("across");
const QString kDown = QStringLiteral("down");

// The elements a design file was combined from, or the design itself as one element.
CEmbTesselFile::ElementList ElementsOf(const CReadDesign& read) {
    // Each record that yields an element adds one, in the file's record order. A record for which
    // CreateElement gives nothing is skipped, so three records with one such leave two elements.
    CEmbTesselFile::ElementList elements;
    for (int i = 0; i < read.file.GetEditRecordCount(); ++i) {
        if (auto element = read.file.CreateElement(i)) elements.push_back(std::move(element));
    }
    // The fallback below serves only a file without edit records. When records exist but none gave
    // an element, the empty list goes back as it is, and the whole design does not stand in for
    // them.
    if (!elements.empty() || read.file.GetEditRecordCount() > 0) return elements;
    // A copy is needed because read is const and the list owns its elements. If copying or
    // centring fails, the copy is dropped and the list stays empty.
    auto copy = std::make_unique<CEmbData>();
    if (copy->Copy(read.design) && copy->CenterOrigin()) {
        copy->FillUnsetThreads(1);
        elements.push_back(std::move(copy));
    }
    return elements;
}

// Null stands for "no layout record", which is what WriteDesignFile tests before it writes a .tly.
// The pointer leads into read, so read must outlive its use.
const MultipleDesignInfo* InfoOf(const CReadDesign& read) {
    return read.info.savedX.valid ? &read.info : nullptr;
}

int RunConvert(const QCommandLineParser& parser) {
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const std::optional<std::int32_t> type = OutputType(out, parser.value(kType));
    // The output type and the hoop are checked before IN is read, so a wrong command line ends
    // with kUsageError and no reading is done.
    if (!type) return kUsageError;
    std::int32_t hoop = 0;
    if (parser.isSet(kHoop)) {
        const std::optional<int> given = IntOption(parser, kHoop, 0, CEmbFile::kNoHoop);
        if (!given) return kUsageError;
        hoop = *given;
    }
    CReadDesign read;
    if (!ReadDesignFile(in, read)) return kFailure;
    // The default hoop is known only once the file is read, so it is filled in here and not beside
    // the option.
    if (!parser.isSet(kHoop)) hoop = read.file.hoopCode;

    const CEmbTesselFile::ElementList elements = ElementsOf(read);
    // These pointers are borrowed. The elements must stay alive through the conversion, and
    // WriteDesignFile takes the same list again below.
    std::vector<CEmbNode*> list;
    for (const auto& element : elements) list.push_back(element.get());
    // One element with lock marks is enough to send the whole list through CEmbUnlockConvert.
    // WriteDesignFile repeats this test on the same elements, so converter and writer agree.
    const bool locked =
        std::any_of(list.begin(), list.end(), [](CEmbNode* e) { return e->HasLockMarks(); });
    CEmbData flattened;
    const bool converted = locked ? CEmbUnlockConvert().Convert(&flattened, list)
                                  : CEmbConvert().Convert(&flattened, list);
    if (!converted)
        return Fail(QStringLiteral("%1: holds no stitches to convert").arg(ShownPath(in)));
    // The converter is given only the elements, so the class of the design that was read is
    // carried over here, before writing.
    flattened.designClass = read.design.designClass;
    return WriteDesignFile(out, *type, flattened, &elements, InfoOf(read), hoop) ? kSuccess
                                                                                 : kFailure;
}

int RunResize(const QCommandLineParser& parser) {
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    const std::optional<std::int32_t> type = OutputType(out, parser.value(kType));
    if (!type) return kUsageError;
    const std::optional<int> across =
        IntOption(parser, kAcross, kSmallestStretchPercent, kLargestStretchPercent);
    if (!across) return kUsageError;
    const std::optional<int> down =
        IntOption(parser, kDown, kSmallestStretchPercent, kLargestStretchPercent);
    if (!down) return kUsageError;
    CReadDesign read;
    if (!ReadDesignFile(in, read)) return kFailure;
    // The design is stretched in place, so what is written below is read.design itself.
    if (!CEmbTesselConvert().Resize(&read.design, *across, *down)) {
        return Fail(QStringLiteral("%1: its stitches cannot be stretched").arg(ShownPath(in)));
    }
    // Without an element list, WriteDesignFile counts the design as having no lock marks. The hoop
    // code and any layout record pass on as they were read.
    return WriteDesignFile(out, *type, read.design, nullptr, InfoOf(read), read.file.hoopCode)
               ? kSuccess
               : kFailure;
}

void DeclareInOut(QCommandLineParser& parser) {
    parser.addPositionalArgument(
        QStringLiteral("IN"), QStringLiteral("The design file to read (\"-\": standard input)."));
    parser.addPositionalArgument(QStringLiteral("OUT"),
                                 QStringLiteral("The file to write; its extension gives the type "
                                                "(\"-\": standard output, in the --type given). "
                                                "A .tly is written only from a layout: a layout "
                                                "is made by tessel layout."));
    // OutputType looks at this option only when OUT is "-"; for a named file the extension
    // decides, even if --type is given.
    parser.addOption({kType,
                      QStringLiteral("The type written to standard output: qst, qst+, qsi, "
                                     "tly, dst or exp (tly only when IN is a layout)."),
                      QStringLiteral("TYPE")});
}

}  // namespace

CCommand ConvertCommand() {
    // The values follow the field order of CCommand. Exactly two positional arguments are asked
    // for because RunConvert takes at(0) and at(1) unchecked, and drawingLibrary keeps its null
    // default.
    return {
        QStringLiteral("convert"),
        QStringLiteral("IN OUT [--hoop H]"),
        QStringLiteral("Writes a design in another file type, flattened from its elements."),
        [](QCommandLineParser& parser) {
            DeclareInOut(parser);
            parser.addOption({kHoop, QStringLiteral("The hoop code to record (default: IN's)."),
                              QStringLiteral("H")});
        },
        RunConvert,
        2,
        2,
        {},
    };
}

CCommand ResizeCommand() {
    // Both percents are listed as required, since RunResize reads them without asking whether they
    // were set.
    return {
        QStringLiteral("resize"),
        QStringLiteral("IN OUT --across P --down Q"),
        QStringLiteral("Stretches a design by an across and a down percent."),
        [](QCommandLineParser& parser) {
            DeclareInOut(parser);
            parser.addOption({kAcross, QStringLiteral("The across percent."), QStringLiteral("P")});
            parser.addOption({kDown, QStringLiteral("The down percent."), QStringLiteral("Q")});
        },
        RunResize,
        2,
        2,
        {kAcross, kDown},
    };
}

}  // namespace tessel::cli
