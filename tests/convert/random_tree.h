// Random stitch blocks and trees for checking the conversions against points computed on their
// own: blocks with random placements whose streams hold jumps, colour changes, lock marks, long
// stitches and unknown commands.
#pragma once

#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "model/geometry.h"
#include "tests/support/stream_check.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace tessel::test {

class CRandomDesigns {
public:
    explicit CRandomDesigns(unsigned seed) : random(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::unique_ptr<CEmbData> Block() {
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
        const int items = Between(1, 40);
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

// The rounded images of a block's move ends under its placement, each computed from the source
// point alone. Where the exact image lies on a half, floating-point noise may round it either way,
// so both neighbours are accepted there.
struct tagExpectedPoint {
    Point point;
    Point alternative;
};

inline void AppendExpected(const CEmbNode& element, const std::vector<tagStatchData>& records,
                           int acrossPercent, int downPercent, std::vector<tagExpectedPoint>* out) {
    const double theta = -element.angle * kPi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    const double ox = RoundHalfAway(element.positionX), oy = RoundHalfAway(element.positionY);
    auto round = [](double v, long* alternative) {
        const double below = std::floor(v);
        if (std::abs(v - below - 0.5) < 1e-6) {
            *alternative = long(below) + 1;
            return long(below);
        }
        *alternative = RoundHalfAway(v);
        return *alternative;
    };
    for (const Point& p : MoveEnds(records)) {
        const double vx = (element.mirrorV ? -1.0 : 1.0) * double(p.first) * acrossPercent / 100;
        const double vy = (element.mirrorH ? -1.0 : 1.0) * double(p.second) * downPercent / 100;
        tagExpectedPoint e;
        e.point.first = round(ox + c * vx - s * vy, &e.alternative.first);
        e.point.second = round(oy + s * vx + c * vy, &e.alternative.second);
        out->push_back(e);
    }
}

// Empty when the decoded points follow the expected ones in order. Moves of length 0 may be added
// or left out (a colour change straight after another, an empty block, a lock mark's link).
inline std::string ComparePoints(const std::vector<Point>& decoded,
                                 const std::vector<tagExpectedPoint>& expected) {
    auto matches = [](const Point& p, const tagExpectedPoint& e) {
        return (p.first == e.point.first || p.first == e.alternative.first) &&
               (p.second == e.point.second || p.second == e.alternative.second);
    };
    std::size_t k = 0;
    Point previous{0, 0};
    for (std::size_t j = 0; j < decoded.size(); ++j) {
        const Point& p = decoded[j];
        while (k < expected.size() && !matches(p, expected[k]) && matches(previous, expected[k])) {
            ++k;
        }
        if (k < expected.size() && matches(p, expected[k])) {
            ++k;
        } else if (p != previous) {
            return "point " + std::to_string(j) + " (" + std::to_string(p.first) + ", " +
                   std::to_string(p.second) + ") is not the expected point " + std::to_string(k);
        }
        previous = p;
    }
    while (k < expected.size() && matches(previous, expected[k])) ++k;
    if (k != expected.size()) {
        return "only " + std::to_string(k) + " points of " + std::to_string(expected.size()) +
               " were found";
    }
    return {};
}

}  // namespace tessel::test
