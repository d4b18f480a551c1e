#include "print/page_tiling.h"

#include <limits>

namespace tessel {
namespace {

// One below the largest int, so that the summary page still has a number.
constexpr long long kMostPages = std::numeric_limits<int>::max() - 1;

}  // namespace

int TilesAlong(long long length, long long room) {
    if (room <= 0 || length <= room) return 1;
    const long long tiles = (length + room - 1) / room;
    return tiles > kMostPages ? int(kMostPages) : int(tiles);
}

int CountPages(int pw, int ph, int w, int h) {
    if (w == 0 && h == 0) return 1;
    if (pw <= 0 || ph - (kHeaderBand + kFooterBand) <= 0) return 1;
    const long long across = TilesAlong(w + 1LL, pw);
    const long long down = TilesAlong(h + 1LL, ph - (kHeaderBand + kFooterBand));
    const long long pages = across * down;
    return pages > kMostPages ? int(kMostPages) : int(pages);
}

}  // namespace tessel
