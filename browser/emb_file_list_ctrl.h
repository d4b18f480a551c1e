// The design browser's list of design files: which files it lists, their thumbnails and
// information, the design folder source and the delivery of a chosen file.
#pragma once

#include "browser/file_list_ctrl.h"
#include "browser/thumbnail_loader.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <QSet>

namespace tessel {

class CEmbFileListCtrl : public CFileListCtrl {
    Q_OBJECT

public:
    // Asks the user for a folder: (title, initial folder) to the chosen path, empty when none.
    using FolderChooser = std::function<QString(const QString& title, const QString& initial)>;

    explicit CEmbFileListCtrl(CBrowserSources& sources, QWidget* parent = nullptr);

    bool ChooseDesignFolder() override;
    bool AddFileItem(const QFileInfo& entry) override;
    void ClearItems() override;
    int LoadThumbnails() override;
    int InsertRootItems() override;
    void ChooseFile(const QString& name) override;

    // The folder dialog unless set; tests script the answer.
    void SetFolderChooser(FolderChooser chooser) { folderChooser = std::move(chooser); }
    // The flags take effect at the next refresh.
    void SetLargeImages(bool on) { largeImages = on; }
    void SetShowInformation(bool on) { showInformation = on; }
    bool LargeImages() const { return largeImages; }
    bool ShowInformation() const { return showInformation; }
    CThumbnailLoader& Thumbnails() { return thumbnails; }
    // The row's thumbnail is made (or the row shows no design).
    bool IsCellMade(int row) const;

    // The last chosen file: its name and its whole content.
    const QString& ChosenName() const { return chosenName; }
    const std::vector<std::uint8_t>& ChosenData() const { return chosenData; }
    std::uint32_t ChosenLength() const { return std::uint32_t(chosenData.size()); }
    // The folder the chosen file was read from.
    QString ChosenPath() const;

signals:
    // Queued: the screen leaves with the file once the current event is done.
    void designChosen();

protected:
    QImage CellPicture(int row) override;
    void showEvent(QShowEvent* event) override;

private:
    tagThumbnailRequest RequestOf(const CFileItem& item) const;
    // Repaints the rows painted without their cell whose cell is made now.
    void ShowMadeCells();

    FolderChooser folderChooser;
    CThumbnailLoader thumbnails;
    QSet<int> rowsAwaitingCells;
    QString chosenName;
    QString chosenFolder;
    std::vector<std::uint8_t> chosenData;
    bool largeImages = false;
    bool showInformation = true;
};

}  // namespace tessel
