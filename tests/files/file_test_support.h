// Designs, a fixed clock, a disk that fails on demand and a canonical text dump, for the tests of
// the design files.
#pragma once

#include "files/date_clock.h"
#include "files/emb_file.h"
#include "files/file_system.h"
#include "files/memory_file.h"
#include "model/design_tree/emb_data.h"
#include "model/design_tree/emb_group.h"
#include "tests/support/failing_file_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessel::test {

// A design that starts with a jump, has the given number of colour sections and exactly the given
// number of records; layer i gets standard colour i + 1 and colour code 20 + i.
inline std::unique_ptr<CEmbData> MakeDesign(int layers, int records) {
    auto d = std::make_unique<CEmbData>();
    d->AllocLayers(layers);
    for (int i = 0; i < layers; ++i) {
        d->layers[std::size_t(i)].standardIndex = 1 + i % 78;
        d->layers[std::size_t(i)].colorCode = 20 + i;
    }
    // A jump and its move, a colour change and its move per further layer, the end.
    const int stitches = records - 2 - 2 * (layers - 1) - 1;
    std::vector<tagStatchData> r = {MakeCommand(kJump), MakeStitch(-30, 12)};
    for (int layer = 0; layer < layers; ++layer) {
        if (layer > 0) {
            r.push_back(MakeCommand(kColorChange));
            r.push_back(MakeStitch(0, 0));
        }
        const int count = stitches / layers + (layer < stitches % layers ? 1 : 0);
        for (int i = 0; i < count; ++i)
            r.push_back(MakeStitch((i * 7) % 21 - 10, (i * 5) % 17 - 8));
    }
    r.push_back(MakeCommand(kEnd));
    d->records = std::move(r);
    d->Analyze();
    return d;
}

inline tagColorData ChartColor(std::uint8_t brand, std::int32_t number, const char* name) {
    tagColorData c;
    c.red = 10;
    c.green = 200;
    c.blue = 33;
    c.brand = brand;
    c.threadNumber = number;
    std::strncpy(c.name, name, sizeof c.name - 1);
    return c;
}

inline void SetChartColor(CEmbData* d, int layer, const tagColorData& color) {
    d->layers[std::size_t(layer)].chartColorFlag = 1;
    d->layers[std::size_t(layer)].chartColor = color;
}

class CFixedClock : public CDateClock {
public:
    bool LocalTime(std::tm* out) const override {
        *out = {};
        out->tm_year = 2026 - 1900;
        out->tm_mon = 2;
        out->tm_mday = 7;
        out->tm_hour = 9;
        out->tm_min = 5;
        out->tm_sec = 3;
        return true;
    }
};
inline constexpr char kFixedStamp[] = "20260307090503";

// A folder of its own for one test, removed with everything in it when the test ends.
class CTempFolder {
public:
    CTempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("files_tests_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" +
                test->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~CTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    std::filesystem::path path;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

inline std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::int32_t(std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 |
                        std::uint32_t(b.at(at + 2)) << 16 | std::uint32_t(b.at(at + 3)) << 24);
}

inline void PutInt32(std::vector<std::uint8_t>* b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b->at(at + std::size_t(i)) = std::uint8_t(std::uint32_t(v) >> (8 * i));
}

// Every field of a stitch block: placement, extents, status, class, layers and records.
inline std::string Dump(const CEmbData& d) {
    std::ostringstream out;
    out << "position " << d.positionX << "," << d.positionY << " angle " << d.angle << " mirror "
        << d.mirrorH << d.mirrorV << " scale " << d.scale << " extents " << d.extents.left << ","
        << d.extents.top << "," << d.extents.right << "," << d.extents.bottom << " status "
        << d.status << " class " << d.designClass << "\n";
    out << "layers " << d.layers.size() << "\n";
    for (const CLayerInfo& l : d.layers) {
        out << " " << l.standardIndex << " " << l.colorCode << " " << int(l.chartColorFlag) << " "
            << int(l.chartColor.red) << "/" << int(l.chartColor.green) << "/"
            << int(l.chartColor.blue) << "/" << int(l.chartColor.brand) << "/"
            << l.chartColor.threadNumber << "/" << std::string(l.chartColor.name, 32).c_str()
            << " start " << l.startRecord << " " << l.startX << "," << l.startY << "\n";
    }
    out << "records " << d.records.size() << "\n";
    for (std::size_t i = 0; i < d.records.size(); ++i) {
        out << int(d.records[i].dx) << "," << int(d.records[i].dy) << (i % 16 == 15 ? "\n" : " ");
    }
    return out.str() + "\n";
}

}  // namespace tessel::test
