// The EXP writer: our records as they are, except that jumps take the code 0x04, which every EXP
// reader knows, and the end is 0x80 0x80.
#include "files/emb_tessel_file.h"
#include "files/exchange_stream.h"

#include <vector>

namespace tessel {
namespace {

constexpr int kExpReach = 127;
constexpr std::uint8_t kExpCommand = 0x80;
constexpr std::uint8_t kExpJump = 0x04;
constexpr std::uint8_t kExpColorChange = 0x01;
constexpr std::uint8_t kExpEnd = 0x80;

}  // namespace

void CEmbTesselFile::WriteExp(CByteWriter& out, const CEmbData& design) const {
    // Every record of ours gives at most two of 4 bytes.
    std::vector<std::uint8_t> bytes(8 * design.records.size() + 2);
    std::uint8_t* at = bytes.data();
    CutToReach(design.records, kExpReach, [&](const tagExchangeRecord& r) {
        if (r.kind == tagExchangeRecord::kEnd) {
            *at++ = kExpCommand;
            *at++ = kExpEnd;
            return;
        }
        if (r.kind != tagExchangeRecord::kStitch) {
            *at++ = kExpCommand;
            *at++ = r.kind == tagExchangeRecord::kJump ? kExpJump : kExpColorChange;
        }
        *at++ = std::uint8_t(r.dx);
        *at++ = std::uint8_t(r.dy);
    });
    out.Bytes(bytes.data(), std::size_t(at - bytes.data()));
}

}  // namespace tessel
