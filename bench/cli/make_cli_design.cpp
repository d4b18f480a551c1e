// Writes the design that the whole-process figures time: 200,000 records in 100 colour sections,
// as a .qst file.
#include "files/emb_tessel_file.h"
#include "model/stitch_stream/stream_limits.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tessel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cli_design OUT.qst\n");
        return 2;
    }
    constexpr int kSections = 100;
    constexpr int count = kMaxStitchRecords;
    CEmbData design;
    design.AllocLayers(kSections);
    design.AllocRecords(count);
    // With 200,000 records this is 199999 / 100 = 1999. Colour changes fall at 1999, 3998 and so
    // on to 197901, which makes 99 changes for 100 sections. The last test stops a further one at
    // 199900, so the final section takes the remainder.
    const int perSection = (count - 1) / kSections;
    for (int i = 0; i < count - 1; ++i) {
        const bool sectionStart = i > 0 && i % perSection == 0 && i / perSection < kSections;
        // The offsets stay within -20 to 20 and -18 to 18, and repeat exactly from run to run.
        design.records[std::size_t(i)] = sectionStart
                                             ? MakeCommand(kColorChange)
                                             : MakeStitch((i * 7) % 41 - 20, (i * 13) % 37 - 18);
    }
    design.records.back() = MakeCommand(kEnd);
    design.Analyze();
    CEmbTesselFile file;
    if (!file.WriteFile(argv[1], &design, nullptr, nullptr, false)) {
        std::fprintf(stderr, "make_cli_design: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
