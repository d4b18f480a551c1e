// The EXP reader: no header, 2-byte records as in our own streams, where 0x80 in the first byte
// makes a command: 0x01 a colour change and 0x02 or 0x04 a jump, each with the displacement in the
// next record, and 0x80 the end. Other commands are passed over; the file may just stop.
#include "files/emb_file.h"
#include "files/exchange_reader.h"
#include "files/exchange_stream.h"
#include "files/stitch_header.h"

namespace tessel {
namespace {

constexpr std::size_t kExpRecordSize = 2;
constexpr std::uint8_t kExpCommand = 0x80;
constexpr std::uint8_t kExpEnd = 0x80;

}  // namespace

void CEmbFile::ReadExp(CByteReader& in, CEmbData* out) {
    const std::uint64_t length = in.Remaining();
    CExchangeStreamBuilder stream(out, length / kExpRecordSize);
    bool pending = false;
    tagExchangeRecord::Kind pendingKind = tagExchangeRecord::kJump;
    bool ended = false;
    ReadRecordBlocks(in, kExpRecordSize, [&](const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, bytes += kExpRecordSize) {
            const bool command = bytes[0] == kExpCommand;
            if (pending) {
                pending = false;
                // A command where the displacement belongs moves by nothing and is read itself.
                if (!command) {
                    stream.Add(pendingKind, std::int8_t(bytes[0]), std::int8_t(bytes[1]));
                    continue;
                }
                stream.Add(pendingKind, 0, 0);
            }
            if (!command) {
                stream.Add(tagExchangeRecord::kStitch, std::int8_t(bytes[0]),
                           std::int8_t(bytes[1]));
                continue;
            }
            switch (bytes[1]) {
                case kColorChange:
                    pending = true;
                    pendingKind = tagExchangeRecord::kColorChange;
                    break;
                case kJump:
                case kJumpAlternate:
                    pending = true;
                    pendingKind = tagExchangeRecord::kJump;
                    break;
                case kExpEnd:
                    ended = true;
                    return false;
                default:
                    break;
            }
        }
        return true;
    });
    if (!ended && (pending || length % kExpRecordSize != 0)) RaiseReadError(kCutRecord);
    stream.Finish();
}

}  // namespace tessel
