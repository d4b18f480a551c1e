// The DST reader: the 512-byte text header, of which only the label is taken (its counts and
// extents are a hint that the records overrule), then 3-byte records up to the end record.
#include "files/dst_record.h"
#include "files/emb_file.h"
#include "files/exchange_reader.h"
#include "files/stitch_header.h"

namespace tessel {
namespace {

constexpr std::size_t kLabelLength = 16;

std::string LabelOf(const std::uint8_t* header) {
    if (!std::equal(kDstLabelField.begin(), kDstLabelField.end(), header)) return {};
    std::string text;
    for (std::size_t i = kDstLabelField.size(); i < kDstLabelField.size() + kLabelLength; ++i) {
        const std::uint8_t c = header[i];
        if (c == 0 || c == '\r') break;
        text.push_back(c >= 0x20 && c < 0x7F ? char(c) : '_');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

void CEmbFile::ReadDst(CByteReader& in, CEmbData* out) {
    std::uint8_t header[kDstHeaderSize];
    if (!in.Bytes(header, sizeof header)) RaiseReadError(kShortHeader);
    label = LabelOf(header);
    const std::uint64_t body = in.Remaining();
    CExchangeStreamBuilder stream(out, body / kDstRecordSize);
    bool ended = false;
    ReadRecordBlocks(in, kDstRecordSize, [&](const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, bytes += kDstRecordSize) {
            const tagExchangeRecord r = DecodeDstRecord(bytes);
            if (r.kind == tagExchangeRecord::kEnd) {
                ended = true;
                return false;
            }
            stream.Add(r.kind, r.dx, r.dy);
        }
        return true;
    });
    // A file that stops after a whole record is taken as it is: everything in it is sound.
    if (!ended && body % kDstRecordSize != 0) RaiseReadError(kCutRecord);
    stream.Finish();
}

}  // namespace tessel
