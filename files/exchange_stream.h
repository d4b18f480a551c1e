// Stitch streams of the exchange formats (DST, EXP) that other embroidery programs read and write:
// our records cut to what one record of theirs can reach, and our records built back from theirs.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/stitch_stream/stitch_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tessel {

// One record of an exchange format: the frame moves by (dx, dy), in 0.1 mm with y upward; a stitch
// then puts the needle down there, a jump and a colour change do not.
struct tagExchangeRecord {
    enum Kind : std::uint8_t { kStitch, kJump, kColorChange, kEnd };
    Kind kind;
    int dx;
    int dy;
};

// Hands put one exchange record per record of an analysed stream, in order, cutting what lies
// beyond reach (in either axis) into several so that every needle point stays where it was:
// - a jump or a colour change beyond reach becomes two moves, halves of it; a jump that marks a
// long
//   stitch keeps its mark in the first piece;
// - a stitch beyond reach that lands a move becomes a jump and the landing stitch;
// - any other stitch beyond reach becomes the formats' own long stitch, a jump and a stitch, with
//   the mark on the jump, so that our readers take it back as one stitch.
// Lock marks and unknown commands are dropped (the displacement after a lock mark is a stitch
// either way); the end command gives the end record and stops.
template <typename Put>
void CutToReach(const std::vector<tagStatchData>& records, int reach, Put&& put) {
    auto fits = [reach](int dx, int dy) { return std::abs(dx) <= reach && std::abs(dy) <= reach; };
    auto halves = [&put](tagExchangeRecord::Kind first, tagExchangeRecord::Kind second, int dx,
                         int dy) {
        put(tagExchangeRecord{first, dx / 2, dy / 2});
        put(tagExchangeRecord{second, dx - dx / 2, dy - dy / 2});
    };
    bool inMove = false;
    const std::size_t n = records.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tagStatchData r = records[i];
        if (!IsCommand(r)) {
            if (fits(r.dx, r.dy)) {
                put(tagExchangeRecord{tagExchangeRecord::kStitch, r.dx, r.dy});
            } else if (inMove) {
                halves(tagExchangeRecord::kJump, tagExchangeRecord::kStitch, r.dx, r.dy);
            } else {
                // The larger component becomes the mark, the other follows in proportion.
                const bool alongX = std::abs(r.dx) >= std::abs(r.dy);
                const int major = alongX ? r.dx : r.dy, minor = alongX ? r.dy : r.dx;
                const int markedMajor = major < 0 ? -kLongStitchMark : kLongStitchMark;
                const int markedMinor = minor * kLongStitchMark / std::abs(major);
                const int jx = alongX ? markedMajor : markedMinor;
                const int jy = alongX ? markedMinor : markedMajor;
                put(tagExchangeRecord{tagExchangeRecord::kJump, jx, jy});
                put(tagExchangeRecord{tagExchangeRecord::kStitch, r.dx - jx, r.dy - jy});
            }
            inMove = false;
            continue;
        }
        const std::uint8_t code = CommandCode(r);
        if (code == kEnd) break;
        if (!IsMoveCommand(r)) continue;
        // An analysed stream always has the displacement; a damaged one moves by nothing.
        tagStatchData d{0, 0};
        if (i + 1 < n && !IsCommand(records[i + 1])) d = records[++i];
        const tagExchangeRecord::Kind kind =
            code == kColorChange ? tagExchangeRecord::kColorChange : tagExchangeRecord::kJump;
        if (fits(d.dx, d.dy)) {
            put(tagExchangeRecord{kind, d.dx, d.dy});
        } else if (kind == tagExchangeRecord::kJump && IsLongStitchMark(d)) {
            const int fx = std::clamp(int(d.dx), -reach, reach);
            const int fy = std::clamp(int(d.dy), -reach, reach);
            put(tagExchangeRecord{kind, fx, fy});
            put(tagExchangeRecord{tagExchangeRecord::kJump, d.dx - fx, d.dy - fy});
        } else {
            halves(kind, tagExchangeRecord::kJump, d.dx, d.dy);
        }
        inMove = true;
    }
    put(tagExchangeRecord{tagExchangeRecord::kEnd, 0, 0});
}

// The standard colour (1..78) that layer index of a design read from an exchange format is shown
// in: Blue, Red, Green, Orange, Purple, Black, Sola Blue, Brown, Crimson and Meadow Green, over
// again from the eleventh layer on. Neighbouring sections always differ and none is pale.
std::int32_t ExchangeLayerColor(std::size_t index);

// Builds our stream from exchange records, one of ours per record (and the command before it), so
// that writing it again gives the same records. Raises kRecordsNotAllocated past
// kMaxReadableRecords.
class CExchangeStreamBuilder {
public:
    // expectedRecords: how many exchange records the file can hold at most, to reserve for.
    CExchangeStreamBuilder(CEmbData* out, std::uint64_t expectedRecords);

    void Add(tagExchangeRecord::Kind kind, int dx, int dy) {
        if (kind != tagExchangeRecord::kStitch) {
            if (records.size() >= kRoom) Overflow();
            records.push_back(
                MakeCommand(kind == tagExchangeRecord::kColorChange ? kColorChange : kJump));
            if (kind == tagExchangeRecord::kColorChange) ++colorChanges;
        }
        if (records.size() >= kRoom) Overflow();
        records.push_back(MakeStitch(dx, dy));
    }
    // Appends the end command, gives every section its colour and analyses the stream.
    void Finish();

private:
    [[noreturn]] static void Overflow();

    // One place is kept for the end command.
    static const std::size_t kRoom;
    CEmbData* out;
    std::vector<tagStatchData>& records;
    std::size_t colorChanges = 0;
};

}  // namespace tessel
