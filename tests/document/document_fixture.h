// A layout document over an in-memory settings store, a scripted user and a recording host.
#pragma once

#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "document/tessel_tool_doc.h"
#include "tests/document/scripted_prompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tessel::testing {

class DocumentTest : public ::testing::Test {
protected:
    // A document of a machine with the given model (none stored when empty).
    CTesselToolRDoc& MakeDocument(std::optional<std::uint32_t> machineType = 3,
                                  std::uint32_t unitMode = 1) {
        settings.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        if (machineType)
            settings.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                                *machineType);
        settings.WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue, unitMode);
        document = std::make_unique<CTesselToolRDoc>(settings, prompt, host);
        return *document;
    }

    CMemorySettingsStore settings;
    ScriptedPrompt prompt;
    RecordingHost host;
    std::unique_ptr<CTesselToolRDoc> document;
};

}  // namespace tessel::testing
