// tessel info: everything a design file holds, as the layout-aware reader sees it.
#include "cli/command.h"
#include "cli/design_io.h"
#include "cli/design_json.h"
#include "cli/options.h"
#include "files/emb_tessel_file.h"

#include <QJsonDocument>
#include <QTextStream>

namespace tessel::cli {
namespace {

const QString kJson = QStringLiteral("json");
// The same constant adds the option and looks it up, so the two spellings cannot drift apart.
const QString kStream = QStringLiteral("stream");

// A code outside the six cases gives an empty name, not an error, so a file whose type was not
// recognised can still be described.
QString TypeName(std::int32_t type) {
    switch (type) {
        case CEmbFile::kQst:
            return QStringLiteral("qst");
        case CEmbFile::kQstPlus:
            return QStringLiteral("qst+");
        case CEmbFile::kQsi:
            return QStringLiteral("qsi");
        case CEmbFile::kTly:
            return QStringLiteral("tly");
        case CEmbFile::kDst:
            return QStringLiteral("dst");
        case CEmbFile::kExp:
            return QStringLiteral("exp");
        default:
            return QString();
    }
}

// savedX.valid decides for the whole record. Without it the value is JSON null, and PrintText,
// which tests for an object, then leaves out its layout line.
QJsonValue DesignInfoToJson(const MultipleDesignInfo& info) {
    if (!info.savedX.valid) return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("acrossPercent"), info.savedX.percent},
        {QStringLiteral("downPercent"), info.savedY.percent},
        {QStringLiteral("acrossCount"), info.savedX.count},
        {QStringLiteral("downCount"), info.savedY.count},
        {QStringLiteral("flag"), qint64(std::int32_t(info.infoPresent))},
        {QStringLiteral("width"), info.savedWidth},
        {QStringLiteral("height"), info.savedHeight},
        {QStringLiteral("acrossUnit"), info.savedX.unitSize},
        {QStringLiteral("downUnit"), info.savedY.unitSize},
    };
}

// Reports the picture's length and its two values but not its contents. A file without a picture
// gives null, which a reader can tell from a picture of some size.
QJsonValue PictureToJson(const CEmbFile& file) {
    if (file.picture.empty()) return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("size"), qint64(file.picture.size())},
        {QStringLiteral("value1"), file.pictureValues[0]},
        {QStringLiteral("value2"), file.pictureValues[1]},
    };
}

// One object per record in the file's order, holding the fields as they are stored. The blocks
// made from the file are described separately, by ElementToJson.
QJsonArray EditRecordsToJson(const CEmbFile& file) {
    QJsonArray records;
    for (const CEmbEditData& r : file.editRecords) {
        records.append(QJsonObject{
            {QStringLiteral("kind"), r.kind},
            {QStringLiteral("length"), r.dataLength},
            {QStringLiteral("x"), r.x},
            {QStringLiteral("y"), r.y},
            {QStringLiteral("scale"), r.scale},
            {QStringLiteral("angle"), r.angle},
            {QStringLiteral("mirrorV"), r.mirrorV},
            {QStringLiteral("mirrorH"), r.mirrorH},
        });
    }
    return records;
}

// Accepts a null element as well as a node that holds no data block; both give JSON null. The
// fields are copied into the object, so the result does not depend on the element afterwards.
QJsonValue ElementToJson(const CEmbNode* element) {
    const CEmbData* block = element ? element->AsData() : nullptr;
    if (!block) return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("kind"),
         block->IsCompData() ? QStringLiteral("lettering") : QStringLiteral("block")},
        {QStringLiteral("x"), block->positionX},
        {QStringLiteral("y"), block->positionY},
        {QStringLiteral("angle"), block->angle},
        {QStringLiteral("scale"), block->scale},
        {QStringLiteral("mirrorH"), block->mirrorH},
        {QStringLiteral("mirrorV"), block->mirrorV},
        {QStringLiteral("records"), block->GetRecordCount()},
        {QStringLiteral("layers"), block->GetLayerCount()},
        {QStringLiteral("status"), block->status},
        {QStringLiteral("extents"), RectToJson(block->extents)},
    };
}

// Builds the one description that both outputs use. It is also called after a failed read, when it
// shows whatever file, design and info hold by then; ok tells the reader which case it is, and
// error is 0 on success whatever lastError says.
QJsonObject Describe(const QString& path, const CEmbTesselFile& file, const CEmbData& design,
                     const MultipleDesignInfo& info, bool ok, bool withStream) {
    QJsonArray elements;
    for (int i = 0; i < file.GetEditRecordCount(); ++i) {
        // A null result is appended too, not skipped, so that elements[i] is what CreateElement(i)
        // gave. ElementToJson keeps no pointer, so the element need not outlive this statement.
        elements.append(ElementToJson(file.CreateElement(i).get()));
    }
    QJsonObject object{
        {QStringLiteral("path"), path},
        {QStringLiteral("type"), TypeName(file.FileType())},
        {QStringLiteral("ok"), ok},
        {QStringLiteral("error"), ok ? 0 : file.lastError},
        {QStringLiteral("status"), design.status},
        {QStringLiteral("records"), design.GetRecordCount()},
        {QStringLiteral("hoop"), file.hoopCode},
        {QStringLiteral("label"), QString::fromStdString(file.label)},
        {QStringLiteral("designClass"), design.designClass},
        {QStringLiteral("position"), QJsonArray{design.positionX, design.positionY}},
        {QStringLiteral("extents"), RectToJson(design.extents)},
        {QStringLiteral("layers"), LayersToJson(design)},
        {QStringLiteral("designInfo"), DesignInfoToJson(info)},
        {QStringLiteral("picture"), PictureToJson(file)},
        {QStringLiteral("editFlags"), file.editFlags},
        {QStringLiteral("editRecords"), EditRecordsToJson(file)},
        {QStringLiteral("elements"), elements},
    };
    // The stream is left out unless asked for. PrintText does not read this key, so the option
    // shows only together with --json.
    if (withStream) object.insert(QStringLiteral("stream"), StreamToJson(design));
    return object;
}

// DST and EXP files, and files written without one, record no hoop.
QString HoopText(int hoopCode) {
    return hoopCode == CEmbFile::kNoHoop ? QStringLiteral("none") : QString::number(hoopCode);
}

// Reads the finished description rather than the design, so text and JSON cannot disagree. The
// keys must match those in Describe and in the helpers it calls: QJson gives 0 or an empty string
// for a missing key, so a renamed one would print wrong values without any error.
void PrintText(QTextStream& out, const QJsonObject& d) {
    // The size is the sum of items 0 and 2 by the sum of items 1 and 3, in tenths of a millimetre:
    // [500, 400, 500, 600] prints as 100 x 100 mm. The items are added, not subtracted, because
    // they are taken as distances to opposite sides.
    const QJsonArray extents = d[QStringLiteral("extents")].toArray();
    out << ShownPath(d[QStringLiteral("path")].toString()) << " ("
        << d[QStringLiteral("type")].toString() << ")\n"
        << "  stitches: " << d[QStringLiteral("records")].toInt()
        << "  status: " << d[QStringLiteral("status")].toInt()
        << "  hoop: " << HoopText(d[QStringLiteral("hoop")].toInt())
        << "  class: " << d[QStringLiteral("designClass")].toInt() << "\n"
        << "  size: " << (extents[0].toInt() + extents[2].toInt()) / 10.0 << " x "
        << (extents[1].toInt() + extents[3].toInt()) / 10.0 << " mm\n";
    const QString label = d[QStringLiteral("label")].toString();
    if (!label.isEmpty()) out << "  label: " << label << "\n";
    const QJsonArray layers = d[QStringLiteral("layers")].toArray();
    out << "  colours: " << layers.size() << "\n";
    for (qsizetype i = 0; i < layers.size(); ++i) {
        // Colour, name, thread and brand come from the nested "resolved" object that LayersToJson
        // gives each layer. If it is absent, toObject() yields an empty object and the line shows
        // blanks and a 0.
        const QJsonObject resolved = layers[i].toObject()[QStringLiteral("resolved")].toObject();
        // Layers are numbered from 1 for the reader, while the array counts from 0.
        out << "    " << i + 1 << ". " << resolved[QStringLiteral("rgb")].toString() << " "
            << resolved[QStringLiteral("name")].toString() << " ("
            << resolved[QStringLiteral("thread")].toInt() << ")";
        const QString brand = resolved[QStringLiteral("brand")].toString();
        if (!brand.isEmpty()) out << " " << brand;
        out << "\n";
    }
    const QJsonValue info = d[QStringLiteral("designInfo")];
    // DesignInfoToJson gives null for a file without a valid layout, so a plain design prints no
    // layout line.
    if (info.isObject()) {
        const QJsonObject i = info.toObject();
        out << "  layout: " << i[QStringLiteral("acrossCount")].toInt() << " x "
            << i[QStringLiteral("downCount")].toInt() << " patterns at "
            << i[QStringLiteral("acrossPercent")].toInt() << " % x "
            << i[QStringLiteral("downPercent")].toInt() << " %, area "
            << i[QStringLiteral("width")].toDouble() << " x "
            << i[QStringLiteral("height")].toDouble() << " mm\n";
    }
    out << "  edit records: " << d[QStringLiteral("editRecords")].toArray().size() << "\n";
}

int RunInfo(const QCommandLineParser& parser) {
    // at(0) does not check the count, so FILE must be known to be present before this runs.
    const QString path = parser.positionalArguments().at(0);
    CReadDesign read;
    // A failed read does not return at once, because --json still prints a description with ok
    // false.
    const bool ok = ReadDesign(path, read);
    QJsonObject description =
        Describe(path, read.file, read.design, read.info, ok, parser.isSet(kStream));
    // Both texts go into a single arg call, so a "%2" within the path is not taken for a
    // placeholder.
    const QString failure =
        ok ? QString()
           : QStringLiteral("%1: %2").arg(ShownPath(path), ReadFailure(path, read.file));
    if (parser.isSet(kJson)) {
        // The message key exists only after a failure; readers of the JSON should test ok first.
        if (!ok) description.insert(QStringLiteral("message"), failure);
        PrintJson(description);
    } else if (ok) {
        QTextStream out(stdout);
        PrintText(out, description);
    }
    // A failure is reported through Fail in both output forms. Without --json it is the only
    // output, since the text is printed for a successful read alone.
    return ok ? kSuccess : Fail(failure);
}

}  // namespace

CCommand InfoCommand() {
    return {
        QStringLiteral("info"),
        QStringLiteral("FILE [--json] [--stream]"),
        QStringLiteral("Shows what a design or layout file holds."),
        [](QCommandLineParser& parser) {
            parser.addPositionalArgument(QStringLiteral("FILE"),
                                         QStringLiteral("A %1 file.").arg(kDesignFileTypes));
            parser.addOption({kStream, QStringLiteral("Adds the stitch records to the JSON.")});
        },
        RunInfo,
        1,
        1,
        {},
    };
}

}  // namespace tessel::cli
