// An editing screen on a document of its own, over scripted dialogs and a host that passes the
// document's updates back to the screen, in a window of fixed size.
#pragma once

#include "app/ribbon/ribbon_edit_box.h"
#include "app/ribbon/tessel_ribbon_bar.h"
#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_tessel_file.h"
#include "screens/editing/emb_edit_view.h"
#include "tests/document/scripted_prompt.h"
#include "tests/document_edit/fixtures.h"

#include <map>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QToolButton>

namespace tessel::test {

class ForwardingHost : public testing::RecordingHost {
public:
    void UpdateAllViews(int hint) override {
        RecordingHost::UpdateAllViews(hint);
        if (view) view->OnUpdate(hint);
    }
    CEmbEditView* view = nullptr;
};

struct EditScreen {
    explicit EditScreen(LayoutMode mode = EditDesigns) {
        settings.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        settings.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue, 3);
        host.mode = mode;
        doc = std::make_unique<CTesselToolRDoc>(settings, prompt, host);
        // The ribbon's own boxes, joined to the screen as the application joins them.
        tagEditScreenServices services;
        services.boxValue = [this](int id) { return ribbon.EditValue(id); };
        services.setBoxValue = [this](int id, std::optional<int> value) {
            ribbon.SetEditValue(id, value);
        };
        view = std::make_unique<CEmbEditView>(doc.get(), host, prompt, services);
        QObject::connect(&ribbon, &CTesselRibbonBar::commandTriggered, view.get(),
                         [this](int id) { view->OnCommand(id); });
        host.view = view.get();
        view->resize(900, 800);
    }

    // The user types text into the ribbon's edit box and presses Enter.
    void TypeIntoBox(int id, const QString& text) {
        ribbon.show();
        CRibbonEditBox* box = ribbon.EditBox(id);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString BoxText(int id) { return ribbon.EditBox(id)->text(); }

    // The user clicks the ribbon's button of a command, in the state the screen gives it.
    void ClickButton(int id) {
        ribbon.UpdateCommands([this](int command) {
            return view->OnUpdateCommand(command).value_or(tagCommandState{});
        });
        ribbon.show();
        for (QToolButton* button : ribbon.findChildren<QToolButton*>()) {
            if (!ribbon.ActionsOf(id).contains(button->defaultAction())) continue;
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        QFAIL("no button of the command");
    }

    // Shows the screen on an editing area of the given reaches from the hoop centre.
    void Show(EditingArea area) {
        doc->EndFreshStart();
        doc->SetSingleEditingSize(area.left, area.top, area.right, area.bottom);
        view->show();
        view->OnScreenShown();
        QCoreApplication::processEvents();
    }

    CEmbNode& Add(std::unique_ptr<CEmbNode> element, bool selected = false) {
        CEmbNode& added = *element;
        element->selected = selected;
        doc->EmbCtrl().AddElement(std::move(element));
        return added;
    }

    // A design point in client pixels.
    QPoint At(int x, int y) const {
        const RECT r = view->LogicalToDeviceRect({x, y, x, y});
        return {r.left, r.top};
    }
    QWidget* Window() const { return view->viewport(); }
    // The undo steps the screen has taken.
    const CRecordList& Steps() const { return doc->UndoHistory().Records(); }

    CMemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    ForwardingHost host;
    std::unique_ptr<CTesselToolRDoc> doc;
    CTesselRibbonBar ribbon;
    std::unique_ptr<CEmbEditView> view;
};

// Writes a plain design file of the design as it stands.
inline bool WriteDesign(const QString& path, const CEmbData& design) {
    CEmbTesselFile writer;
    return writer.WriteFile(path.toStdString(), &design, nullptr, nullptr, false);
}

}  // namespace tessel::test
