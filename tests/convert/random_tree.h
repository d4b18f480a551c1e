// Random stitch blocks and trees for checking the conversions against points computed on their
// own: blocks with random placements whose streams hold jumps, colour changes, lock marks, long
// stitches and unknown commands.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "tests/support/stream_check.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace tessel::test {

class CRandomDesigns {
public:
    explicit CRandomDesigns(unsigned seed) : random(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Up to maxItems items: stitch runs, jump sequences, long stitches and marked commands.
    std::unique_ptr<CEmbData> Block(int maxItems = 40) {
        auto block = std::make_unique<CEmbData>();
        const int layerCount = Between(1, 3);
        block->AllocLayers(layerCount);
        for (int i = 0; i < layerCount; ++i) block->layers[std::size_t(i)].standardIndex = i + 1;
        std::vector<tagStatchData>& r = block->records;
        if (Between(0, 3) > 0) {
            r.push_back(MakeCommand(kJump));
            r.push_back(Displacement());
            r.push_back(MakeStitch(0, 0));
        }
        int colourChanges = layerCount - 1;
        const int items = Between(1, maxItems);
        for (int i = 0; i < items; ++i) {
            if (colourChanges > 0 && Between(0, items) < layerCount) {
                r.push_back(MakeCommand(kColorChange));
                r.push_back(Displacement());
                --colourChanges;
            }
            AppendItem(r);
        }
        for (; colourChanges > 0; --colourChanges) {
            r.push_back(MakeCommand(kColorChange));
            r.push_back(Displacement());
        }
        r.push_back(MakeCommand(kEnd));
        block->Analyze();
        Place(block.get());
        return block;
    }

    // A tree of top-level blocks and groups (groups nest at most once).
    std::vector<std::unique_ptr<CEmbNode>> Tree() {
        std::vector<std::unique_ptr<CEmbNode>> elements;
        const int count = Between(1, 6);
        for (int i = 0; i < count; ++i) {
            if (Between(0, 3) == 0) {
                auto group = std::make_unique<CEmbGroup>();
                for (int k = Between(1, 3); k > 0; --k) group->AddChild(Block());
                if (Between(0, 2) == 0) {
                    auto inner = std::make_unique<CEmbGroup>();
                    inner->AddChild(Block());
                    group->AddChild(std::move(inner));
                }
                elements.push_back(std::move(group));
            } else {
                elements.push_back(Block());
            }
        }
        return elements;
    }

private:
    tagStatchData Displacement() { return MakeStitch(Between(-127, 127), Between(-127, 127)); }

    // A jump displacement that does not read as a long stitch.
    tagStatchData PlainJump() {
        tagStatchData d = Displacement();
        if (std::abs(d.dx) == 119) d.dx = 0;
        if (std::abs(d.dy) == 119) d.dy = 0;
        return d;
    }

    // Lock marks never open a block: the lock conversion takes the displacement after a lock-in
    // end into the next move, so a stream's first point would not be a landing point there.
    void AppendItem(std::vector<tagStatchData>& r) {
        switch (r.empty() ? 9 : Between(0, 9)) {
            case 0:
            case 1: {  // a jump sequence, landed by a stitch or not
                for (int k = Between(1, 4); k > 0; --k) {
                    r.push_back(MakeCommand(kJump));
                    r.push_back(PlainJump());
                }
                if (Between(0, 3) > 0) r.push_back(Displacement());
                break;
            }
            case 2: {  // a long stitch marked by 119
                r.push_back(MakeCommand(kJump));
                r.push_back(MakeStitch(Between(0, 1) ? 119 : -119, Between(-119, 119)));
                if (Between(0, 1)) {
                    r.push_back(MakeCommand(kJump));
                    r.push_back(PlainJump());
                }
                r.push_back(Displacement());
                break;
            }
            case 3:  // lock marks and an unknown command, each before a stitch
                r.push_back(MakeCommand(Between(0, 1) ? kLockInEnd : kLockOutStart));
                r.push_back(MakeStitch(0, 0));
                if (Between(0, 1)) r.push_back(MakeCommand(StitchCommand(0x33)));
                r.push_back(Displacement());
                break;
            default:
                for (int k = Between(1, 6); k > 0; --k) r.push_back(Displacement());
                break;
        }
    }

    void Place(CEmbNode* element) {
        element->positionX = Between(-9000, 9000) / 10.0;
        element->positionY = Between(-9000, 9000) / 10.0;
        const int angles[] = {0, 90, 180, 270, Between(0, 359)};
        element->angle = angles[Between(0, 4)];
        element->mirrorH = Between(0, 1);
        element->mirrorV = Between(0, 1);
        element->scale = Between(0, 2) == 0 ? 100 : Between(50, 200);
    }

    std::mt19937 random;
};

}  // namespace tessel::test
