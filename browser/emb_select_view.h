// The design select screen: the list of sources, folders and design files under a title line,
// the commands of the "Select" tab, and the design folder of the document's hoop.
#pragma once

#include "gui_interfaces/screen_view.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QWidget>

namespace tessel {

class CBrowserSources;
class CEmbFileListCtrl;
class CFolderTreeCtrl;
class CSettingsStore;

// What the screen needs from the application around it.
struct tagSelectHost {
    // The hoop of the document (31 or 43).
    std::function<int()> hoopIndex;
    // Back to the remembered screen with the chosen file: its path and whole content.
    std::function<void(const QString& path, const std::vector<std::uint8_t>& data)> leaveWithDesign;
    // Back to the remembered screen without a design.
    std::function<void()> leaveWithoutDesign;
};

class CEmbSelectView : public QWidget, public CScreenView {
    Q_OBJECT

public:
    static constexpr int kListId = 192;

    // The store and the sources must outlive the screen.
    CEmbSelectView(CSettingsStore& settings, CBrowserSources& sources, tagSelectHost host,
                   QWidget* parent = nullptr);

    // The "Folders" pane shown with this screen, and the tree in it that follows the list.
    void SetFolderPane(QWidget* pane, CFolderTreeCtrl* tree);

    QWidget* Widget() override { return this; }
    void OnInitialUpdate() override;
    void OnPrepareDesignSelect() override { PrepareSelectScreen(); }
    void OnDrivesChanged() override;
    bool OnCommand(int id) override;
    std::optional<tagCommandState> OnUpdateCommand(int id) const override;

    void PrepareSelectScreen();
    CEmbFileListCtrl& List() const { return *list; }

    QString storedFolder;
    std::string folderValueName;
    int largeImages = 0;
    int showInformation = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SaveDesignFolder();
    void LeaveWithDesign();
    // Toggles one of the two flags and keeps the list at about the same relative place.
    void ChangeDisplayOption(int id);
    void LinkTree();

    CSettingsStore& settings;
    tagSelectHost host;
    CEmbFileListCtrl* list = nullptr;
    QPointer<QWidget> folderPane;
    QPointer<CFolderTreeCtrl> tree;
    QFont titleFont;
};

}  // namespace tessel
