// The generated designs every golden digest is taken over: the small trees of the conversion
// tests, large blocks that reach every displacement a record can hold under every kind of
// transform, damaged streams, and rows of lock-marked patterns close enough to be joined.
#pragma once

#include "model/convert/emb_unlock_convert.h"
#include "tests/convert/random_tree.h"

#include <memory>
#include <vector>

namespace tessel::test {

class CGoldenDesigns : public CRandomDesigns {
public:
    explicit CGoldenDesigns(unsigned seed) : CRandomDesigns(seed) {}

    // Small blocks first, then large ones of thousands of records.
    std::unique_ptr<CEmbData> SizedBlock(int index) {
        return Block(index % 4 == 3 ? 4000 : 40);
    }

    // A block whose stream was damaged after its check: a record turned into a command, or the
    // end command dropped; Analyze must reject most of them for the reason it gives today.
    std::unique_ptr<CEmbData> DamagedBlock() {
        auto block = Block(60);
        std::vector<tagStatchData>& r = block->records;
        switch (Between(0, 3)) {
            case 0:
                r.pop_back();
                break;
            case 1: {
                const StitchCommand codes[] = {kColorChange, kJump, kEnd, kLockInEnd,
                                               StitchCommand(0x33)};
                r[std::size_t(Between(0, int(r.size()) - 1))] = MakeCommand(codes[Between(0, 4)]);
                break;
            }
            case 2:
                block->AllocLayers(Between(0, 4));
                break;
            default:
                r.insert(r.begin() + Between(0, int(r.size()) - 1), MakeStitch(Between(-127, 127), 0));
                break;
        }
        return block;
    }

    // A lock-marked quilting pattern: tie-in, lock-in end, a wandering line to about 35 mm right,
    // lock-out start, tie-off; placed at (x, y) and sometimes turned, mirrored or scaled.
    std::unique_ptr<CEmbData> LockPattern(int x, int y) {
        auto block = std::make_unique<CEmbData>();
        block->AllocLayers(Between(0, 5) == 0 ? 2 : 1);
        for (std::size_t i = 0; i < block->layers.size(); ++i)
            block->layers[i].standardIndex = Between(0, 3) == 0 ? 6 : 5;
        std::vector<tagStatchData>& r = block->records;
        r = {MakeCommand(kJump), MakeStitch(Between(-90, 0), Between(-20, 20)), MakeStitch(0, 0),
             MakeStitch(2, 0),   MakeStitch(-2, 0),
             MakeCommand(kLockInEnd), MakeStitch(0, 0)};
        const int stitches = Between(5, 600);
        for (int i = 0; i < stitches; ++i) {
            if (block->layers.size() == 2 && i == stitches / 2) {
                r.push_back(MakeCommand(kColorChange));
                r.push_back(MakeStitch(0, 0));
            }
            r.push_back(MakeStitch(Between(-2, 4), (i % 2 ? 30 : -30) + Between(-3, 3)));
        }
        r.push_back(MakeCommand(kLockOutStart));
        r.push_back(MakeStitch(0, 0));
        r.push_back(MakeStitch(2, 0));
        r.push_back(MakeStitch(-2, 0));
        r.push_back(MakeCommand(kEnd));
        block->Analyze();
        block->SetPosition(x, y);
        if (Between(0, 3) == 0) block->SetAngle(Between(0, 1) ? 180 : Between(0, 359));
        if (Between(0, 3) == 0) block->SetScale(Between(90, 110));
        if (Between(0, 5) == 0) block->SetMirror(true, false);
        return block;
    }

    // A row of lock-marked patterns, each tying in up to about 7 mm from where the one before
    // tied off, so that most neighbours are joined and some only just are or are not.
    std::vector<std::unique_ptr<CEmbNode>> LockRow() {
        std::vector<std::unique_ptr<CEmbNode>> row;
        POINT tieOff{};
        for (int i = Between(2, 8); i > 0; --i) {
            auto pattern = LockPattern(0, 0);
            const POINT tieIn = CEmbUnlockConvert::FindLockPoints(*pattern).lockIn;
            pattern->SetPosition(tieOff.x - tieIn.x + Between(-50, 50),
                                 tieOff.y - tieIn.y + Between(-50, 50));
            tieOff = CEmbUnlockConvert::FindLockPoints(*pattern).lockOut;
            row.push_back(std::move(pattern));
        }
        return row;
    }
};

inline std::vector<CEmbNode*> Pointers(const std::vector<std::unique_ptr<CEmbNode>>& tree) {
    std::vector<CEmbNode*> out;
    for (const auto& e : tree) out.push_back(e.get());
    return out;
}

}  // namespace tessel::test
