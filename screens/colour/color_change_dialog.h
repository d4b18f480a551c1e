// The "Colors" dialog: each layer of one design element gets a thread from a thread chart or from
// the custom colours. The element follows every click at once; Cancel puts its colours back.
#pragma once

#include "screens/colour/color_list_dialog.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

namespace tessel {

class CColorLayerListCtrl;
class CEmbData;
class CEmbNode;

struct tagColorDialogSetup {
    // The folder of the thread chart files; none when it cannot be determined.
    std::optional<std::filesystem::path> dataFolder;
    // The machine model code, which orders the charts.
    int modelCode = 0;
    std::filesystem::path customColorFile;
};

class CColorChangeDialog : public CColorListDialog {
    Q_OBJECT

public:
    // The element is recoloured in place and must outlive the dialog. A group has no layers of
    // its own to recolour: the dialog then stays empty.
    CColorChangeDialog(CEmbNode* element, tagColorDialogSetup setup, QWidget* parent = nullptr);
    ~CColorChangeDialog() override;

    CColorLayerListCtrl* LayerList() const { return layerList; }
    QComboBox* ChartList() const { return chartList; }
    QPushButton* EditButton() const { return editButton; }
    bool InCustomMode() const { return customMode; }

    // The chart list's item at this index: a chart file, or the custom colours.
    void ChooseChart(int item);
    // Gives the selected layer the colour of a thread list row, and the element with it.
    void ApplyThreadRow(int row);
    // The custom colour file changed: list it again and show the row when it is not negative.
    void OnCustomColorsChanged(int row);

    void reject() override;

signals:
    // The element's colours changed; its views should be redrawn.
    void elementChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildChartList();
    void UpdateElement();
    void OnThreadClicked(const QModelIndex& index);
    void OnEdit();

    CEmbNode* element;
    tagColorDialogSetup setup;
    std::unique_ptr<CEmbData> savedCopy;
    std::unique_ptr<CEmbData> workingCopy;
    CColorLayerListCtrl* layerList;
    QComboBox* chartList;
    QPushButton* editButton;
    std::vector<std::filesystem::path> chartPaths;
    bool customMode = false;
};

}  // namespace tessel
