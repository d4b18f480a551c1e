// Which chart files are offered, in which order, and where the data folder lies.
#include "colour/chart_catalogue.h"

#include "colour/chart_reader.h"
#include "colour/thread_brands.h"
#include "tests/colour/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

// Lists the charts found in a folder and compares their display names with the order expected for
// a model. The fixture's tests fill a temporary folder with empty .tch files, since the listing
// goes by file title and not by content. Names reduces the result to its display names, so one
// comparison covers both selection and order. The last test runs against the real chart folder and
// also parses each file.
std::vector<std::string> Names(const std::vector<OfferedChart>& charts) {
    std::vector<std::string> names;
    for (const OfferedChart& chart : charts) names.push_back(chart.displayName);
    return names;
}

// The position in this list equals the chart slot for models 1 and 3: Marla Vance Rayon at 7,
// FUJIX KING STAR at 8.
const std::vector<std::string> kOrderForModels1And3 = {
    "CORVEL Polyester",         "CORVEL Acrylic",          "G\u00fctermann SULKY Rayon",
    "MADEIRA Polyneon",         "Robison-Anton Polyester", "Robison-Anton Rayon",
    "Mettler Poly Sheen",       "Marla Vance Rayon",       "FUJIX KING STAR Polyester",
    "Iris UltraBrite Polyester"};

class ChartCatalogue : public ::testing::Test {
protected:
    // Writes one file per brand that has a slot, named after the brand's key. Asking for model 1
    // is enough, because the other models use the same brands and only swap two slots.
    void WriteTheTenCharts() {
        for (int row = 0; row < kThreadBrandCount; ++row) {
            if (ChartSlot(row, 1) != kNoChartSlot)
                folder.Write(ThreadBrandByRow(row)->key + ".tch", "");
        }
    }
    testing::TempFolder folder;
};

TEST_F(ChartCatalogue, OrderDependsOnTheModelFamily) {
    WriteTheTenCharts();
    for (int model : {1, 3})
        EXPECT_EQ(Names(OfferedCharts(folder.path(), model)), kOrderForModels1And3);

    std::vector<std::string> otherOrder = kOrderForModels1And3;
    // Brand rows 10 and 11 trade slots 7 and 8 outside models 1 and 3, so only these two names
    // change places.
    std::swap(otherOrder[7], otherOrder[8]);
    for (int model : {5, 6, 7, 10})
        EXPECT_EQ(Names(OfferedCharts(folder.path(), model)), otherOrder);
}

TEST_F(ChartCatalogue, ChartsCarryTheirPathRowAndSlot) {
    folder.Write("Kingstar.tch", "");
    const auto charts = OfferedCharts(folder.path(), 5);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].path, folder.path() / "Kingstar.tch");
    EXPECT_EQ(charts[0].brandRow, 11);
    // The slot stays 7 although this is the only chart, so it is not an index into the returned
    // list. Model 1 would give 8.
    EXPECT_EQ(charts[0].chartSlot, 7);
}

// The three files hold slots 0, 7 and 9 and come back as entries 0, 1 and 2, in slot order and not
// in the order written. The extension is matched without regard to case too.
TEST_F(ChartCatalogue, GapsCloseUpAndTitlesIgnoreCase) {
    folder.Write("HILOS IRIS.tch", "");
    folder.Write("corvel polyester.TCH", "");
    folder.Write("Marla_Vance.tch", "");
    EXPECT_EQ(Names(OfferedCharts(folder.path(), 1)),
              (std::vector<std::string>{"CORVEL Polyester", "Marla Vance Rayon",
                                        "Iris UltraBrite Polyester"}));
}

TEST_F(ChartCatalogue, OnlyOfferedVisibleChartFilesCount) {
    folder.Write("Madeira 40.tch", "");       // a brand without a slot
    folder.Write("Unknown Brand.tch", "");    // no key matches
    folder.Write(".Corvel Acrylic.tch", "");  // hidden
    folder.Write("Corvel Acrylic.txt", "");   // another extension
    folder.Write("Corvel Acrylic.tch.bak", "");
    // A directory with a matching title and extension must not count as a chart.
    std::filesystem::create_directory(folder.path() / "Kingstar.tch");
    EXPECT_TRUE(OfferedCharts(folder.path(), 1).empty());
}

TEST_F(ChartCatalogue, MissingFolderOffersNothing) {
    EXPECT_TRUE(OfferedCharts(folder.path() / "absent", 1).empty());
    folder.Write("Kingstar.tch", "");
    EXPECT_TRUE(OfferedCharts(folder.path() / "Kingstar.tch", 1).empty());  // not a folder
}

TEST_F(ChartCatalogue, DataFolderLiesBesideTheProgramFolder) {
    EXPECT_EQ(DataFolderFromProgramPath("/opt/tessel/bin/TesselTool"),
              std::filesystem::path("/opt/tessel/DataFiles"));
    // The result is built from the path's text: drop the program name, then its folder, and append
    // DataFiles. A relative path stays relative, and the root counts as its own parent. A bare
    // name has no folder to start from, so it gives no value.
    EXPECT_EQ(DataFolderFromProgramPath("bin/TesselTool"), std::filesystem::path("DataFiles"));
    EXPECT_EQ(DataFolderFromProgramPath("/TesselTool"), std::filesystem::path("/DataFiles"));
    EXPECT_FALSE(DataFolderFromProgramPath("TesselTool"));
    EXPECT_FALSE(DataFolderFromProgramPath(""));

    std::filesystem::create_directories(folder.path() / "bin");
    std::filesystem::create_directories(folder.path() / "DataFiles");
    folder.Write("DataFiles/Kingstar.tch", "");
    // Only the folders and the chart exist here. The program file is never created, so its path
    // alone decides.
    EXPECT_EQ(Names(OfferedChartsForProgram(folder.path() / "bin" / "TesselTool", 1)),
              (std::vector<std::string>{"FUJIX KING STAR Polyester"}));
    EXPECT_TRUE(OfferedChartsForProgram("TesselTool", 1).empty());
}

// The chart files delivered with the program: all ten are offered and each holds its own brand.
TEST(DeliveredCharts, EveryOfferedBrandHasAReadableChart) {
    // The build supplies this folder as a macro.
    const auto charts = OfferedCharts(TESSEL_DELIVERED_CHARTS_DIR, 1);
    EXPECT_EQ(Names(charts), kOrderForModels1And3);
    for (const OfferedChart& chart : charts) {
        SCOPED_TRACE(chart.displayName);
        std::vector<ChartEntry> entries;
        ASSERT_TRUE(ReadChartFile(chart.path, entries));
        EXPECT_GE(entries.size(), 77u);
        for (const ChartEntry& entry : entries) {
            // Ties the brand field inside the file to the row found through the file's title, so a
            // chart saved under another brand's name fails.
            EXPECT_EQ(entry.color.brand, chart.brandRow);
            EXPECT_FALSE(entry.numberText.empty());
        }
    }
}

}  // namespace
}  // namespace tessel
