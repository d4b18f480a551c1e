#include "cli/headless_document.h"

#include "document/settings.h"

namespace tessel::cli {

PromptAnswer CScriptedPrompt::AskYesNo(const tagMessage& message) {
    messages.push_back(message.text);
    return answer;
}

PromptAnswer CScriptedPrompt::AskYesNoCancel(const tagMessage& message) {
    messages.push_back(message.text);
    return answer;
}

int CImageKeepingLink::WriteSendDialog(const tagWriteSendCall& call) {
    image.assign(call.data, call.data + call.length);
    return 1;
}

CHeadlessDocument::CHeadlessDocument(int machineType, const std::filesystem::path& installFolder) {
    settings.CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr);
    settings.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                        std::uint32_t(machineType));
    // doc is declared last, so it is destroyed before the settings, prompt and host it gets here.
    doc = std::make_unique<CTesselToolRDoc>(settings, prompt, host);
    doc->SetInstallFolder(installFolder);
    doc->BindMachineLink(&link);
}

std::string CHeadlessDocument::LastMessage(const std::string& fallback) const {
    return prompt.messages.empty() ? fallback : prompt.messages.back();
}

}  // namespace tessel::cli
