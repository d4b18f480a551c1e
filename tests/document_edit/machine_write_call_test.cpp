/*
 * Checks how the arguments of a machine write are chosen from machine type and USB state, and how
 * a document title becomes the machine's file name. Both are plain functions, so no document or
 * link is needed.
 */
#include "document/machine_link/machine_link.h"

#include <gtest/gtest.h>

#include <array>

namespace tessel {
namespace {

TEST(MakeWriteSendCall, PassesTheArgumentsOfEachModelsFamily) {
    struct Case {
        int machineType;
        bool usbLoaded;
        int argumentCount;
        int linkFlag;
        int model;
    };
    // The link flag is 2 only for types 3, 5 and 10 with USB loaded; types 6 and 7 keep 0 even
    // then. Only type 10 has model 2.
    const std::array cases{
        Case{1, true, 9, 0, 0},    Case{3, true, 10, 2, 0},  Case{3, false, 10, 0, 0},
        Case{5, true, 11, 2, 0},   Case{5, false, 11, 0, 0}, Case{10, true, 11, 2, 2},
        Case{10, false, 11, 0, 2}, Case{6, true, 11, 0, 0},  Case{7, true, 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.machineType << " usb " << c.usbLoaded);
        const auto call = MakeWriteSendCall(c.machineType, c.usbLoaded);
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->argumentCount, c.argumentCount);
        EXPECT_EQ(call->linkFlag, c.linkFlag);
        EXPECT_EQ(call->model, c.model);
        EXPECT_EQ(call->constant, 1);
        EXPECT_EQ(call->folderBufferBytes, 520);
    }
    // Types outside the table give no call at all.
    for (int other : {0, 2, 4, 8, 9, 11, -1}) {
        EXPECT_FALSE(MakeWriteSendCall(other, true).has_value()) << other;
    }
}

TEST(MachineFileName, ReplacesTheTitlesExtension) {
    EXPECT_EQ(MachineFileName("quilt.tly"), "quilt.qsi");
    EXPECT_EQ(MachineFileName("Untitled"), "Untitled.qsi");
    // Only the last extension counts, so the inner dot stays.
    EXPECT_EQ(MachineFileName("my.quilt.qsi"), "my.quilt.qsi");
    EXPECT_EQ(MachineFileName(".tly"), ".tly.qsi") << "a leading dot is not an extension";
}

}  // namespace
}  // namespace tessel
