// The two layout screens on a layout document, with a scripted user, a recording machine link
// and a host that switches and routes commands as the application does.
#pragma once

#include "document/document_host.h"
#include "document/machine_link/machine_link.h"
#include "document/memory_settings_store.h"
#include "document/settings.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_tessel_file.h"
#include "files/memory_file.h"
#include "gui_interfaces/command_ids.h"
#include "screens/multi_view.h"
#include "screens/single_view.h"
#include "tests/document/scripted_prompt.h"
#include "tests/document_edit/fixtures.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(tessel::RECT)

namespace tessel {

// How QCOMPARE shows a rectangle that differs.
inline char* toString(const RECT& r) {
    return QTest::toString(
        QStringLiteral("{%1, %2, %3, %4}").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}

}  // namespace tessel

namespace tessel::test {

class CRecordingLink : public CMachineLink {
public:
    bool IsUsbLibraryLoaded() const override { return true; }
    int WriteSendDialog(const tagWriteSendCall& call) override {
        images.emplace_back(call.data, call.data + call.length);
        return 1;
    }
    std::vector<std::vector<std::uint8_t>> images;
};

class CScreenHost : public CDocumentHost {
public:
    LayoutMode Mode() const override { return mode; }
    void SetMode(LayoutMode newMode) override { mode = newMode; }
    void ShowScreen(ScreenIndex screen, bool openEditingSize) override {
        shown = screen;
        editingSizeAsked = openEditingSize;
        for (CScreenView* view : views)
            if (view) view->Widget()->hide();
        CScreenView* view = views[std::size_t(screen)];
        if (!view) return;
        view->Widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(view->Widget()));
        view->OnScreenShown();
        if (openEditingSize) view->OnCommand(ID_SETUP_RANGE);
    }
    ScreenIndex ShownScreen() const override { return shown; }
    void AddToRecentFiles(std::string_view) override {}
    void UpdateAllViews(int hint) override {
        for (CScreenView* view : views)
            if (view) view->OnUpdate(hint);
    }
    void SetPaneText(int paneId, std::string_view text) override { panes[paneId] = text; }

    LayoutMode mode = StartPage;
    ScreenIndex shown = kStartPageScreen;
    bool editingSizeAsked = false;
    std::array<CScreenView*, 5> views{};
    std::map<int, std::string> panes;
};

// A document of machine model 3 (the 220 mm hoop) unless told another, with both layout
// screens, 800 x 700 pixels.
class CScreenBench {
public:
    explicit CScreenBench(std::uint32_t machineType = 3) {
        settings.CreateKey(SettingsHive::kCurrentUser, kSettingsKey, nullptr);
        settings.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                            machineType);
        settings.WriteDword(SettingsHive::kCurrentUser, kSettingsKey, kUnitModeValue, 1);
        doc = std::make_unique<CTesselToolRDoc>(settings, prompt, host);
        doc->BindMachineLink(&link);
        doc->UseDesignCollection(Folder());
        const tagScreenContext context{*doc, host, prompt};
        multi = std::make_unique<CMultiView>(context);
        single = std::make_unique<CSingleView>(context);
        for (CEmbView* view :
             {static_cast<CEmbView*>(multi.get()), static_cast<CEmbView*>(single.get())}) {
            view->setFrameShape(QFrame::NoFrame);
            view->resize(800, 700);
        }
        host.views[kMultipleLayoutScreen] = multi.get();
        host.views[kSinglePatternScreen] = single.get();
    }

    std::filesystem::path Folder() const { return folder.path().toStdString(); }

    // A command as the application carries it out: the shown screen first, then the document.
    void Command(int id) {
        CScreenView* view = host.views[std::size_t(host.shown)];
        if (view && view->OnCommand(id)) return;
        if (id == ID_USB_WRITE) doc->WriteLayoutToMachine();
    }
    bool Enabled(int id) const {
        const CScreenView* view = host.views[std::size_t(host.shown)];
        const auto state = view ? view->OnUpdateCommand(id) : std::nullopt;
        return state && state->enabled;
    }

    // A built-in design of the grid's base sizes in the collection folder: a rectangle of stitches
    // as large as the base sizes.
    void WriteBuiltInDesign() {
        const int across = int(doc->CurrentX().baseSize), down = int(doc->CurrentY().baseSize);
        const auto design = MakeRect(-across * 5, -down * 5, across * 5, down * 5);
        CEmbTesselFile writer;
        writer.SetFileType(CEmbFile::kQst);
        writer.hoopCode = 31;
        const auto path = Folder() / (std::to_string(across) + "x" + std::to_string(down) + ".qst");
        QVERIFY(writer.WriteFile(path, design.get(), nullptr, nullptr, false));
    }

    // A saved layout of 5 x 5 patterns of 200 mm over 1000 x 1000 mm holding one pattern of
    // 180 x 180 mm, opened again as the start page's entries open it.
    void OpenSavedLayout() {
        {
            CScreenHost saving;
            saving.mode = CreateOriginalDesigns;
            CTesselToolRDoc author(settings, prompt, saving);
            author.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
            author.ComputeEditArea();
            author.EmbCtrl().AddElement(MakeRectAt(0, 0, 900, 900));
            QVERIFY(author.BuildLayoutDesign());
            QVERIFY(author.SaveLayoutFile((Folder() / "quilt.tly").string()));
        }
        prompt.paths = {(Folder() / "quilt.tly").string()};
        QVERIFY(doc->OpenLayout());
    }

    CMemorySettingsStore settings;
    testing::ScriptedPrompt prompt;
    CScreenHost host;
    CRecordingLink link;
    QTemporaryDir folder;
    std::unique_ptr<CTesselToolRDoc> doc;
    std::unique_ptr<CMultiView> multi;
    std::unique_ptr<CSingleView> single;
};

inline void SendMouse(CEmbView& view, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton)
                                                              : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// Presses the left button at from, moves to to and releases it there.
inline void Drag(CEmbView& view, QPoint from, QPoint to) {
    SendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, from);
    SendMouse(view, QEvent::MouseMove, Qt::NoButton, to);
    SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, to);
}

inline QImage Picture(CEmbView& view) { return view.viewport()->grab().toImage(); }

inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
inline QRgb PixelAt(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xff000000;
}

// The design-with-picture image the machine got, as the reader gives it back.
struct tagImageRead {
    bool ok = false;
    CEmbData design;
    MultipleDesignInfo info;
    int patternCount = 0;
};

inline std::unique_ptr<tagImageRead> ReadImage(const std::vector<std::uint8_t>& image) {
    auto read = std::make_unique<tagImageRead>();
    CEmbTesselFile reader;
    reader.SetFileType(CEmbFile::kQsi);
    CMemoryFile file(image.data(), image.size());
    read->ok = reader.Read(&file, &read->design, &read->info);
    read->patternCount = reader.GetEditRecordCount();
    return read;
}

}  // namespace tessel::test
