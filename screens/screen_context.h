// What a layout screen works with: the document, the program that shows the screens (mode,
// screen switching, status bar) and the user's dialogs.
#pragma once

namespace tessel {

class CDocumentHost;
class CTesselToolRDoc;
class CUserPrompt;

struct tagScreenContext {
    CTesselToolRDoc& doc;
    CDocumentHost& host;
    CUserPrompt& prompt;
};

// What a document update tells the screens.
enum UpdateHint : int {
    kHintLayoutSize = 1,     // the overall size is to be applied again
    kHintSinglePattern = 2,  // the single pattern and its hoop are to be shown afresh
};

}  // namespace tessel
