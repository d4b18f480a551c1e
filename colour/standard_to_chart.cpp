// The thread number that stands for each standard colour in the brands that have a column.
#include "colour/standard_to_chart.h"

#include "colour/standard_colors.h"

#include <algorithm>
#include <array>

namespace tessel {
namespace {

using ChartNumbers = std::array<int, kStandardColorCount>;

// Entry i - 1 is the number for standard colour index i.
constexpr ChartNumbers kBrand25Numbers = {
    5596, 5642, 5861, 5769, 5623, 5584, 9141, 5592, 5559, 9023, 5780, 5580, 9003, 5639, 9167, 9018,
    5675, 9047, 5573, 5797, 5825, 5620, 9116, 5517, 9106, 9076, 5820, 5575, 5602, 5687, 5546, 5537,
    5767, 9132, 9135, 9094, 9001, 9009, 5800, 9027, 5554, 5811, 5541, 9121, 5622, 9169, 5877, 5511,
    9139, 5865, 5597, 5781, 5531, 9163, 5778, 5637, 5672, 5864, 5729, 5736, 5520, 5621, 5899, 5794,
    5722, 9122, 5526, 9014, 9010, 9165, 5709, 5547, 5762, 9066, 5514, 5545, 5703, 5503};
constexpr ChartNumbers kBrand15Numbers = {
    1800, 1802, 1924, 1765, 1903, 1985, 1892, 1831, 1990, 1838, 1773, 1642, 1861, 1658, 1612, 1666,
    1948, 1752, 1728, 1781, 1874, 1848, 1803, 1918, 1645, 1932, 1852, 1775, 1961, 1944, 1620, 1616,
    1878, 1817, 1936, 1884, 1772, 1815, 1710, 1833, 1632, 1839, 1886, 1956, 1790, 1970, 1847, 1845,
    1989, 1841, 1801, 1974, 1753, 1998, 1657, 1945, 1659, 1997, 1766, 1843, 1842, 1973, 1984, 1721,
    1782, 1756, 1770, 1809, 1625, 1672, 1955, 1870, 1980, 1878, 1988, 1829, 1723, 1927};
constexpr ChartNumbers kBrand21Numbers = {
    20,   10,   501,  1304, 5643, 5324, 4113, 2510, 2520, 1703, 941,  3522, 822,  1346, 3151, 630,
    2155, 1352, 832,  1904, 3762, 5912, 184,  5552, 5220, 3750, 4531, 3711, 4625, 3114, 1351, 1430,
    1521, 2153, 1252, 851,  811,  3241, 2711, 2101, 3323, 1704, 5770, 5933, 5833, 5374, 5500, 5422,
    4425, 112,  180,  1312, 931,  722,  1355, 933,  1876, 2336, 2905, 3544, 3900, 6011, 2300, 2600,
    2222, 5866, 5633, 352,  922,  940,  1305, 904,  311,  1501, 5513, 3722, 672,  842};
constexpr ChartNumbers kBrand28Numbers = {
    1005, 1001, 1167, 1021, 1322, 7015, 1180, 1193, 1109, 1037, 1057, 1042, 1227, 1129, 7026, 1066,
    1154, 1017, 1119, 1035, 1219, 1049, 2108, 7023, 1047, 7044, 1288, 1206, 1551, 1044, 2101, 1259,
    1078, 1800, 1054, 1149, 7020, 1033, 1533, 1189, 2107, 1147, 1085, 1175, 1274, 1536, 1280, 1046,
    7013, 1306, 1086, 1158, 1055, 1179, 1265, 1247, 1130, 1234, 1302, 1200, 1252, 1510, 7055, 1515,
    1169, 1059, 1277, 1067, 1333, 1243, 1065, 1239, 1124, 1246, 1174, 1534, 1801, 1127};
constexpr ChartNumbers kBrand26Numbers = {
    2296, 2297, 2326, 2469, 2595, 2323, 2204, 2426, 2415, 2467, 2224, 2527, 2606, 2567, 2486, 2732,
    2293, 2258, 2475, 2494, 2536, 2321, 2403, 2617, 2517, 2313, 2308, 2624, 2302, 2303, 2244, 2509,
    2513, 2336, 2572, 2461, 2466, 2588, 2291, 2498, 2430, 2233, 2539, 2573, 2226, 2734, 2309, 2312,
    2445, 2729, 2342, 2290, 2602, 2422, 2227, 2251, 2564, 2566, 2437, 2438, 2737, 2279, 2261, 2260,
    2499, 2229, 2209, 2547, 2400, 2471, 2327, 2247, 2408, 2329, 2214, 2529, 2232, 2273};
// The first entry, for black, is 9999, the number the chart reader stores for "SB" in this brand
// and FormatThreadNumber prints as "SB" again.
constexpr ChartNumbers kBrand10Numbers = {
    9999, 98,   109, 1074, 1204, 200, 1153, 58,   5,   99,   658, 116, 420,  186, 222,  190,
    3,    1085, 679, 7,    626,  22,  689,  676,  90,  63,   140, 605, 210,  606, 133,  612,
    613,  517,  681, 121,  52,   2,   49,   152,  60,  1007, 81,  132, 139,  129, 128,  637,
    93,   125,  639, 12,   119,  176, 682,  624,  177, 14,   225, 434, 1222, 21,  1018, 1048,
    234,  43,   205, 552,  122,  554, 670,  1086, 72,  146,  25,  115, 620,  409};

// A short initialiser list would leave zeros at the end; no listed thread number is 0.
constexpr bool IsFull(const ChartNumbers& numbers) {
    // Runs at compile time through the static_assert below. Missing values are filled with zeros
    // by the language and fail this test, while surplus values already fail to compile.
    return std::ranges::none_of(numbers, [](int n) { return n == 0; });
}
// Each column is named here by hand, so a new one is checked only once it is added to this
// condition.
static_assert(IsFull(kBrand25Numbers) && IsFull(kBrand15Numbers) && IsFull(kBrand21Numbers) &&
              IsFull(kBrand28Numbers) && IsFull(kBrand26Numbers) && IsFull(kBrand10Numbers));

// Ties a brand to its column. A brand with a null column still has an answer, unlike a brand with
// no entry at all.
struct BrandColumn {
    int brandRow;
    const ChartNumbers* numbers;  // null: the standard colours' own numbers
};

// The search compares brand rows, so the order of entries is free, but the array size must grow
// with each added entry. Brand 0 is listed because CEmbThread passes it for an empty chart, which
// then gets the standard colours' own numbers.
constexpr std::array<BrandColumn, 9> kBrandColumns = {{{0, nullptr},
                                                       {8, nullptr},
                                                       {9, nullptr},
                                                       {10, &kBrand10Numbers},
                                                       {15, &kBrand15Numbers},
                                                       {21, &kBrand21Numbers},
                                                       {25, &kBrand25Numbers},
                                                       {26, &kBrand26Numbers},
                                                       {28, &kBrand28Numbers}}};

// Null means the brand has no entry. The pointer leads into the constant table, so it stays valid
// and the caller owns nothing.
const BrandColumn* FindColumn(int brandRow) {
    for (const BrandColumn& entry : kBrandColumns) {
        if (entry.brandRow == brandRow) return &entry;
    }
    return nullptr;
}

}  // namespace

// Brand 10 with index 1 gives 9999, brand 8 with index 10 gives 225 from the standard table, and
// brand 5 gives nothing because it has no entry.
std::optional<int> StandardToChartNumber(int brandRow, int standardIndex) {
    const BrandColumn* column = FindColumn(brandRow);
    // An unlisted brand yields nothing whatever the index is, so the replacement of a bad index
    // below applies to listed brands only.
    if (!column) return std::nullopt;
    // Keeps the unchecked array access below within 0 to 77. A bad index counts as 1, matching
    // StandardColor, which reads it as black.
    if (standardIndex < 1 || standardIndex > kStandardColorCount) standardIndex = 1;
    // This test must come before the dereference below, since brands 0, 8 and 9 hold a null
    // column.
    if (!column->numbers) return StandardColor(standardIndex).threadNumber;
    // Columns start at position 0: brand 21 with index 10 reads position 9 and gives 1703.
    return (*column->numbers)[standardIndex - 1];
}

}  // namespace tessel
