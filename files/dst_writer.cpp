// The DST writer: the records first, so that the header can give their counts, extents and last
// point.
#include "files/dst_record.h"
#include "files/emb_tessel_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessel {
namespace {

constexpr std::size_t kLabelLength = 16;
constexpr char kHeaderTerminator = 0x1A;

// Where the frame went, relative to the first point.
struct tagDstTotals {
    long records = 0;
    long colorChanges = 0;
    long x = 0, y = 0;
    long minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Printable ASCII only, cut to the field.
std::string LabelField(const std::string& label) {
    std::string field;
    for (const char c : label) {
        if (field.size() == kLabelLength) break;
        field.push_back(c >= 0x20 && c < 0x7F ? c : '_');
    }
    field.resize(kLabelLength, ' ');
    return field;
}

// Each text field is its tag, the value right-aligned in a fixed width and a carriage return; a
// value too large for its width is given as the largest that fits.
std::string Number(long value, int digits) {
    long largest = 1;
    for (int i = 0; i < digits; ++i) largest *= 10;
    char text[24];  // room for any long, sign and all
    std::snprintf(text, sizeof text, "%*ld", digits, std::min(value, largest - 1));
    return text;
}

std::string Signed(long value) { return (value < 0 ? "-" : "+") + Number(std::labs(value), 5); }

std::string Header(const std::string& label, const tagDstTotals& t) {
    std::string h = std::string(kDstLabelField) + LabelField(label) + "\r";
    h += "ST:" + Number(t.records, 7) + "\r";
    h += "CO:" + Number(t.colorChanges, 3) + "\r";
    h += "+X:" + Number(t.maxX, 5) + "\r";
    h += "-X:" + Number(-t.minX, 5) + "\r";
    h += "+Y:" + Number(t.maxY, 5) + "\r";
    h += "-Y:" + Number(-t.minY, 5) + "\r";
    h += "AX:" + Signed(t.x) + "\r";
    h += "AY:" + Signed(t.y) + "\r";
    // Only a design sewn in several files would continue from another's last point.
    h += "MX:" + Signed(0) + "\r";
    h += "MY:" + Signed(0) + "\r";
    h += "PD:******\r";
    h.push_back(kHeaderTerminator);
    h.resize(kDstHeaderSize, ' ');
    return h;
}

}  // namespace

void CEmbTesselFile::WriteDst(CByteWriter& out, const CEmbData& design) const {
    // Every record of ours gives at most two, and the end one more.
    std::vector<std::uint8_t> body(kDstRecordSize * (2 * design.records.size() + 1));
    std::uint8_t* at = body.data();
    tagDstTotals t;
    CutToReach(design.records, kDstReach, [&](const tagExchangeRecord& r) {
        EncodeDstRecord(r.kind, r.dx, r.dy, at);
        at += kDstRecordSize;
        if (r.kind == tagExchangeRecord::kEnd) return;
        // The stitch count takes in every record but the end.
        ++t.records;
        if (r.kind == tagExchangeRecord::kColorChange) ++t.colorChanges;
        t.x += r.dx;
        t.y += r.dy;
        t.minX = std::min(t.minX, t.x);
        t.maxX = std::max(t.maxX, t.x);
        t.minY = std::min(t.minY, t.y);
        t.maxY = std::max(t.maxY, t.y);
    });
    const std::string header = Header(label, t);
    out.Bytes(header.data(), header.size());
    out.Bytes(body.data(), std::size_t(at - body.data()));
}

}  // namespace tessel
