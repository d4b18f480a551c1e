// The shared base of the colour dialogs: the thread list with its swatches, filled from a thread
// chart or from the custom colours, and sorted by its column headers.
#pragma once

#include "colour/color_data.h"

#include <filesystem>
#include <initializer_list>
#include <vector>

#include <QDialog>
#include <QIcon>

class QTreeView;

namespace tessel {

class CThreadListModel;

class CColorListDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSwatchSize = 24;

    explicit CColorListDialog(QWidget* parent = nullptr);
    ~CColorListDialog() override;

    QTreeView* ThreadList() const { return threadList; }
    CThreadListModel* Threads() const { return threads; }

    // A square of the colour outlined in black; null when it cannot be made.
    static QIcon AddSwatch(COLORREF color);

    void SetupChartColumns();
    void SetupCustomColumns();
    // Custom colours are listed without brand and thread number, as they are given to layers.
    void FillFromCustomColors(const std::vector<tagColorData>& colors);
    // False, with the list as it was, when the chart file cannot be read.
    bool FillFromChartFile(const std::filesystem::path& path);

    // The first click on a header sorts ascending; each further click turns the direction.
    void OnHeaderClicked(int column);

protected:
    QTreeView* threadList;
    CThreadListModel* threads;
    bool ascending = false;

private:
    // The widths of the columns from the row number on; the list is fitted to them.
    void SetColumnWidths(std::initializer_list<int> widths);
};

}  // namespace tessel
