// How a pattern section is cut into template pages: the bands kept free on every page and the
// number of pages across and down.
#pragma once

namespace tessel {

// Kept free at the top (header) and the bottom (page number) of every template page, 0.1 mm.
constexpr int kHeaderBand = 150;
constexpr int kFooterBand = 100;

// The printing area of a page in the 0.1 mm, y-up mapping: left and top 0, bottom negative.
struct tagPageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int BodyTop() const { return top - kHeaderBand; }
    int BodyBottom() const { return bottom + kFooterBand; }
    int BodyHeight() const { return BodyTop() - BodyBottom(); }
};

// Pages needed for length on pages of room. Saturates below the largest int, so that a summary
// page after them still has a number.
int TilesAlong(long long length, long long room);

// Template pages of a section of w x h (0.1 mm, one unit less than the section) on pages of
// printable width pw and height ph; 1 when both sizes are 0. Pages without a body (no printable
// size, or bands that fill the page) hold no part of the section, so the job has one of them
// rather than dividing by nothing.
int CountPages(int pw, int ph, int w, int h);

}  // namespace tessel
