// A small font built in code for the lettering tests: glyph records whose programs are written
// command by command, and a reader that turns an expansion's output back into needle positions.
#pragma once

#include "lettering/expand.h"
#include "lettering/glyph_record.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tessel::test {

class CGlyphBuilder {
public:
    // Programs are written with signed word coordinates unless byte coordinates are asked for.
    explicit CGlyphBuilder(bool wordCoordinates = true) : words(wordCoordinates) {}

    CGlyphBuilder& Cell(int advance, int left, int right, int height, int depth = 0) {
        cell = {advance, left, right, height, depth};
        return *this;
    }
    CGlyphBuilder& SplitHeight(int value) {
        splitHeight = value;
        return *this;
    }
    CGlyphBuilder& Kind(int value) {
        kind = value;
        return *this;
    }
    CGlyphBuilder& Reference(int x, int y) {
        reference = {x, y};
        return *this;
    }
    CGlyphBuilder& Word(std::uint16_t w) {
        program.push_back(std::uint8_t(w));
        program.push_back(std::uint8_t(w >> 8));
        return *this;
    }
    CGlyphBuilder& Coordinate(int v) {
        if (words) return Word(std::uint16_t(v));
        program.push_back(std::uint8_t(v));
        return *this;
    }
    CGlyphBuilder& Point(int x, int y) { return Coordinate(x).Coordinate(y); }
    CGlyphBuilder& Points(std::initializer_list<std::pair<int, int>> points) {
        for (auto [x, y] : points) Point(x, y);
        return *this;
    }
    CGlyphBuilder& Command(std::uint16_t command,
                           std::initializer_list<std::pair<int, int>> points = {}) {
        Word(command);
        return Points(points);
    }
    CGlyphBuilder& Move(int x, int y) { return Command(kGlyphMove, {{x, y}}); }
    CGlyphBuilder& Run(int x, int y) { return Command(kGlyphRun, {{x, y}}); }
    CGlyphBuilder& End() { return Word(kGlyphEnd); }

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> out(tagGlyphHeader::kProgramOffset, 0);
        auto put16 = [&](std::size_t at, int v) {
            out[at] = std::uint8_t(v);
            out[at + 1] = std::uint8_t(unsigned(v) >> 8);
        };
        put16(34, cell.advance);
        put16(36, cell.left);
        put16(38, cell.right);
        put16(40, cell.height);
        put16(42, splitHeight);
        put16(44, cell.depth);
        put16(48, (kind & 0x0f) | (words ? 0x10 : 0));
        CGlyphBuilder head(words);
        head.Point(reference.first, reference.second);
        out.insert(out.end(), head.program.begin(), head.program.end());
        out.insert(out.end(), program.begin(), program.end());
        return out;
    }

private:
    struct {
        int advance = 100, left = 0, right = 0, height = 100, depth = 0;
    } cell;
    bool words;
    int splitHeight = 1000;
    int kind = 0;
    std::pair<int, int> reference{0, 0};
    std::vector<std::uint8_t> program;
};

// The glyphs of the test font. Together their programs use every kind of path element.
namespace font {

// A running "L": down the left edge and along the baseline.
inline std::vector<std::uint8_t> L() {
    return CGlyphBuilder().Cell(80, 0, 0, 100).Move(0, 100).Run(0, 0).Run(60, 0).End().Build();
}
// A straight satin column, continued once by a data pair.
inline std::vector<std::uint8_t> I() {
    return CGlyphBuilder()
        .Cell(40, 0, 0, 100)
        .Move(0, 0)
        .Command(kGlyphSatin, {{0, 0}, {20, 0}, {0, 50}, {20, 50}})
        .Points({{0, 100}, {20, 100}})
        .End()
        .Build();
}
// Two running arcs round a circle of radius 40.
inline std::vector<std::uint8_t> O() {
    return CGlyphBuilder()
        .Cell(100, 0, 0, 100)
        .Move(10, 50)
        .Command(kGlyphArcRun, {{50, 90}, {90, 50}})
        .Points({{50, 10}, {10, 50}})
        .End()
        .Build();
}
// An arc-shaped satin, a single stitch and a colour change between them.
inline std::vector<std::uint8_t> C() {
    return CGlyphBuilder()
        .Cell(100, 0, 0, 100)
        .Move(90, 80)
        .Command(kGlyphArcSatin, {{90, 80}, {75, 70}, {10, 50}, {25, 50}, {90, 20}, {75, 30}})
        .Word(kGlyphColorChange)
        .Command(kGlyphSingleStitch, {{50, 0}})
        .End()
        .Build();
}
// A space: blank kind, nothing sewn.
inline std::vector<std::uint8_t> Space(int advance = 50) {
    return CGlyphBuilder().Cell(advance, 0, 0, 100).Kind(14).End().Build();
}

}  // namespace font

// The output of an expansion as needle events with their absolute positions.
struct tagNeedleEvent {
    enum Type { kStitch, kMove, kColorChange, kBoundary, kEnd } type;
    int dx = 0, dy = 0;
    int x = 0, y = 0;  // after the event
};

inline std::vector<tagNeedleEvent> Decode(const std::uint8_t* out, std::size_t length) {
    std::vector<tagNeedleEvent> events;
    int x = 0, y = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        const int a = std::int8_t(out[i]), b = std::int8_t(out[i + 1]);
        if (out[i] != 0x80) {
            x += a;
            y += b;
            events.push_back({tagNeedleEvent::kStitch, a, b, x, y});
            continue;
        }
        if (out[i + 1] == kEnd) {
            events.push_back({tagNeedleEvent::kEnd, 0, 0, x, y});
            break;
        }
        if (i + 3 >= length) break;
        const int dx = std::int8_t(out[i + 2]), dy = std::int8_t(out[i + 3]);
        i += 2;
        switch (out[i - 1]) {
            case kJump:
                x += dx;
                y += dy;
                events.push_back({tagNeedleEvent::kMove, dx, dy, x, y});
                break;
            case kColorChange:
                events.push_back({tagNeedleEvent::kColorChange, dx, dy, x, y});
                break;
            default:
                events.push_back({tagNeedleEvent::kBoundary, dx, dy, x, y});
                break;
        }
    }
    return events;
}

inline std::vector<tagNeedleEvent> Decode(const CExpand& expand) {
    return Decode(expand.GetOutput(), expand.GetOutputLength());
}

// The absolute positions of the stitches among the events.
inline std::vector<std::pair<int, int>> Stitches(const std::vector<tagNeedleEvent>& events) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : events) {
        if (e.type == tagNeedleEvent::kStitch) out.emplace_back(e.x, e.y);
    }
    return out;
}

// A text of test glyphs on one or two lines, each glyph at 100 %, and the expansion parameters
// that point into it.
class CTestText {
public:
    using Glyph = std::vector<std::uint8_t>;

    explicit CTestText(std::vector<Glyph> firstLine, std::uint32_t layoutType = 1)
        : first(std::move(firstLine)) {
        param.layoutType = layoutType;
        Fill(param.firstLine, first);
    }
    CTestText(std::vector<Glyph> firstLine, std::vector<Glyph> secondLine,
              std::uint32_t layoutType = 1)
        : CTestText(std::move(firstLine), layoutType) {
        second = std::move(secondLine);
        param.hasSecondLine = true;
        Fill(param.secondLine, second);
    }
    CTestText(const CTestText&) = delete;
    CTestText& operator=(const CTestText&) = delete;

    tagExpandParam param;

private:
    static void Fill(tagExpandLine& line, const std::vector<Glyph>& glyphs) {
        line.count = int(glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            line.glyphs[i] = {glyphs[i].data(), glyphs[i].size()};
            line.sizes[i] = 100;
        }
    }

    std::vector<Glyph> first;
    std::vector<Glyph> second;
};

}  // namespace tessel::test
