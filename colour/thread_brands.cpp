// The thread brands the program recognises, and the order in which their charts are offered.
#include "colour/thread_brands.h"

#include <algorithm>
#include <array>

namespace tessel {
namespace {

// The table is built on the first call, which the language makes thread-safe, and it lasts until
// the program ends. The pointers and text views handed out by the functions below point into it,
// so callers need not copy them.
const std::array<tagThreadBrand, kThreadBrandCount>& Brands() {
    // Each entry must stand at the position its index states: ThreadBrandByRow goes by position,
    // while FindBrandByKey returns the stored index. Display names repeat ("Isacord 40" for rows 6
    // and 7), so only the key or the row identifies a brand.
    static const std::array<tagThreadBrand, kThreadBrandCount> brands = {{
        {0, "default", "Corvel"},
        {1, "Arc Poly", "ARC Poly"},
        {2, "Arc Rayon", "ARC Rayon"},
        {3, "Coats Sylko Global Polyester", "Coats Sylko - Global - polyester"},
        {4, "DMC", "DMC"},
        {5, "Fufu Rayon", "Fufu Rayon"},
        {6, "Isacord 40 wt-numerical", "Isacord 40"},
        {7, "Isacord 40 wt-shades", "Isacord 40"},
        {8, "Corvel Acrylic", "CORVEL Acrylic"},
        {9, "Corvel Polyester", "CORVEL Polyester"},
        {10, "Marla_Vance", "Marla Vance Rayon"},
        {11, "Kingstar", "FUJIX KING STAR Polyester"},
        {12, "Madeira 40-numerical", "Madeira 40"},
        {13, "Madeira 40-shades", "Madeira 40"},
        {14, "Madeira 40", "Madeira 40"},
        {15, "Madeira Neon Poly-numerical", "MADEIRA Polyneon"},
        {16, "Madeira Neon Poly-shades", "Madeira Neon Polyester"},
        {17, "Madeira Poly Neon", "Madeira Neon Polyester"},
        {18, "Marathon", "Marathon 100% Viscose Rayon"},
        {19, "Mettler_Amanda", "Mettler Amanda"},
        {20, "Mettler_Fine_Embroidery", "Mettler Fine Embroidery"},
        {21, "Mettler Poly Sheen-numerical", "Mettler Poly Sheen"},
        {22, "Pearl Yacht", "PY Rayon"},
        {23, "R-A Quilting  25wt Cotton", "R-A Quilting 25wt"},
        {24, "R-A Quilting  50wt Cotton", "R-A Quilting 50wt"},
        {25, "R-A Super Brite Polyester 122", "Robison-Anton Polyester"},
        {26, "R-A Super Strength Rayon 122", "Robison-Anton Rayon"},
        {27, "R-A Super Strength Rayon 152", "R-A SS Rayon 152"},
        {28, "Sulky-numerical", "Gütermann SULKY Rayon"},
        {29, "Sulky-shades", "Sulky"},
        {30, "Thread Colors - CSD", "CSD"},
        {31, "Thread Colors - HUS", "HUS"},
        {32, "Thread Colors - PCS", "PCS"},
        {33, "Thread Colors - PES", "PES"},
        {34, "Thread Colors - VRN", "VRN"},
        {35, "Thread Colors - XXX", "XXX"},
        {36, "Hilos Iris", "Iris UltraBrite Polyester"},
    }};
    return brands;
}

// In both slot columns each value from 0 to 9 must occur once, or two brands would claim the same
// slot and another would stay empty.
struct OfferedBrand {
    int row;
    int slotForModels1And3;
    int slotForOtherModels;
};

// Only these brands have a chart slot; the two model families differ in the order of rows 10
// and 11.
constexpr std::array<OfferedBrand, kChartSlotCount> kOfferedBrands = {{
    {9, 0, 0},   // Corvel Polyester
    {8, 1, 1},   // Corvel Acrylic
    {28, 2, 2},  // Sulky-numerical
    {15, 3, 3},  // Madeira Neon Poly-numerical
    {25, 4, 4},  // R-A Super Brite Polyester 122
    {26, 5, 5},  // R-A Super Strength Rayon 122
    {21, 6, 6},  // Mettler Poly Sheen-numerical
    {10, 7, 8},  // Marla_Vance
    {11, 8, 7},  // Kingstar
    {36, 9, 9},  // Hilos Iris
}};

// Keys are ASCII; folding only A to Z keeps the comparison free of the process locale.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Texts of different length are never equal, and spaces and punctuation count: "R-A Quilting  25wt
// Cotton" matches only with its two spaces.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace

// The range check comes first because the array's index operator does none of its own.
const tagThreadBrand* ThreadBrandByRow(int row) {
    if (row < 0 || row >= kThreadBrandCount) return nullptr;
    return &Brands()[row];
}

std::string_view BrandDisplayName(int row) {
    const tagThreadBrand* brand = ThreadBrandByRow(row);
    return brand ? std::string_view(brand->display) : std::string_view();
}

// Marla_Vance (row 10) gets slot 7 for model 3 but slot 8 for model 5; Kingstar (row 11) gets the
// reverse.
int ChartSlot(int row, int modelCode) {
    for (const OfferedBrand& offered : kOfferedBrands) {
        if (offered.row != row) continue;
        const bool firstFamily = modelCode == 1 || modelCode == 3;
        return firstFamily ? offered.slotForModels1And3 : offered.slotForOtherModels;
    }
    // Reached by rows outside the offered list, such as 4 (DMC), and by numbers that are no row at
    // all.
    return kNoChartSlot;
}

// The key "marla_vance" with model 5 gives row 10, "Marla Vance Rayon" and slot 8. A known brand
// that is not offered still gives a match, with kNoChartSlot; only an unknown key gives nothing.
std::optional<BrandKeyMatch> FindBrandByKey(std::string_view key, int modelCode) {
    for (const tagThreadBrand& brand : Brands()) {
        if (EqualIgnoringCase(brand.key, key))
            return BrandKeyMatch{brand.index, brand.display, ChartSlot(brand.index, modelCode)};
    }
    return std::nullopt;
}

}  // namespace tessel
