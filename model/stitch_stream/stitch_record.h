// The 2-byte stitch record shared by memory, design files and every converter.
#pragma once

#include <cstdint>

namespace tessel {

// dx 0x80 marks a command whose code is the dy byte; any other record is a relative displacement
// in 0.1 mm, y upward. Read as one little-endian 16-bit value, dx is the low byte.
struct tagStatchData {
    std::int8_t dx;
    std::int8_t dy;

    constexpr std::uint16_t Value() const {
        return std::uint16_t(std::uint8_t(dx) | (std::uint16_t(std::uint8_t(dy)) << 8));
    }
    static constexpr tagStatchData FromValue(std::uint16_t v) {
        return {std::int8_t(std::uint8_t(v & 0xff)), std::int8_t(std::uint8_t(v >> 8))};
    }
};
static_assert(sizeof(tagStatchData) == 2, "stitch records are stored byte for byte in files");

constexpr std::int8_t kCommandMark = -128;

enum StitchCommand : std::uint8_t {
    kColorChange = 0x01,
    kJump = 0x02,
    kJumpAlternate = 0x04,  // read exactly like kJump; never written
    kEnd = 0x10,
    kLockInEnd = 0x60,
    kLockOutStart = 0x61,
};

constexpr tagStatchData MakeStitch(int dx, int dy) {
    tagStatchData r{};
    r.dx = std::int8_t(dx);
    r.dy = std::int8_t(dy);
    return r;
}
constexpr tagStatchData MakeCommand(StitchCommand code) {
    tagStatchData r{};
    r.dx = kCommandMark;
    r.dy = std::int8_t(code);
    return r;
}

constexpr bool IsCommand(tagStatchData r) { return r.dx == kCommandMark; }
constexpr std::uint8_t CommandCode(tagStatchData r) { return std::uint8_t(r.dy); }
constexpr bool IsCommand(tagStatchData r, StitchCommand code) {
    return IsCommand(r) && CommandCode(r) == code;
}
constexpr bool IsJump(tagStatchData r) {
    return IsCommand(r) && (CommandCode(r) == kJump || CommandCode(r) == kJumpAlternate);
}
// Colour changes and jumps are always followed by the displacement they move by.
constexpr bool IsMoveCommand(tagStatchData r) { return IsJump(r) || IsCommand(r, kColorChange); }

// A jump whose first displacement has a component of this magnitude is one long stitch written
// as jumps, so no other jump displacement is ever written with it.
constexpr int kLongStitchMark = 119;
constexpr bool IsLongStitchMark(int component) {
    return component == kLongStitchMark || component == -kLongStitchMark;
}
constexpr bool IsLongStitchMark(tagStatchData r) {
    return IsLongStitchMark(r.dx) || IsLongStitchMark(r.dy);
}

}  // namespace tessel
