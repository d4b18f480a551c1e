// The merged design of a layout and the undo snapshot of its patterns held to exactly what they
// were before they were made fast.
#include "document/memory_settings_store.h"
#include "document/tessel_tool_doc.h"
#include "document/undo/record.h"
#include "tests/document/scripted_prompt.h"
#include "tests/document_edit/fixtures.h"
#include "tests/golden/random_designs.h"
#include "tests/support/output_hash.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

using namespace test;

constexpr int kLayouts = 60;

struct tagLayoutDocument {
    tagLayoutDocument() : doc(settings, prompt, host) {
        host.mode = CreateOriginalDesigns;
        doc.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
        doc.ComputeEditArea();
    }
    CMemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    testing::RecordingHost host;
    CTesselToolRDoc doc;
};

TEST(LayoutOutputs, TheLayoutDesignAndItsSnapshotAreTheOnesTheyWereBefore) {
    CGoldenDesigns random(2231);
    COutputHash design, snapshot;
    int built = 0;
    for (int l = 0; l < kLayouts; ++l) {
        tagLayoutDocument layout;
        CTesselToolRDoc& doc = layout.doc;
        auto elements = l % 2 ? random.LockRow() : random.Tree();
        for (auto& e : elements) {
            e->SetPosition(random.Between(-700, 700), random.Between(-700, 700));
            doc.EmbCtrl().AddElement(std::move(e));
        }
        LayoutAxis x = kFiveOf200;
        LayoutAxis y = kFiveOf200;
        x.percent = random.Between(0, 2) == 0 ? 100 : random.Between(90, 110);
        y.percent = random.Between(0, 2) == 0 ? 100 : random.Between(90, 110);
        doc.RestoreLayout(1000, 1000, x, y);
        const bool ok = doc.BuildLayoutDesign();
        built += ok;
        design.Int(ok);
        design.Int(doc.LastError());
        design.Design(doc.Design());
        for (const auto& p : doc.Patterns()) design.Element(*p);

        CRecord record;
        snapshot.Int(record.Capture(&doc));
        for (const auto& e : record.elements) snapshot.Element(*e);
    }
    // Most layouts must reach the merged design rather than stop at a check before it.
    EXPECT_GT(built, kLayouts / 2);
    EXPECT_EQ(design.value, 5859159952686709698ull);
    EXPECT_EQ(snapshot.value, 9787293631216788922ull);
}

}  // namespace
}  // namespace tessel
