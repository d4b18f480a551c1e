// The "Custom Color" dialog: the user's own colours added, modified and deleted, each change
// written to the custom colour file at once.
#pragma once

#include "document/custom_colors/custom_color_list.h"
#include "screens/colour/color_list_dialog.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

class QColorDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessel {

class CCustomColorDialog : public CColorListDialog {
    Q_OBJECT

public:
    enum Component { kRed = 0, kGreen = 1, kBlue = 2 };

    explicit CCustomColorDialog(std::filesystem::path file, QWidget* parent = nullptr);
    ~CCustomColorDialog() override;

    const CCustomColorList& Colors() const { return colors; }
    QLineEdit* ComponentEdit(Component c) const { return componentEdits[std::size_t(c)]; }
    QLineEdit* NameEdit() const { return nameEdit; }
    QPushButton* AddButton() const { return addButton; }
    QPushButton* ModifyButton() const { return modifyButton; }
    QToolButton* DeleteButton() const { return deleteButton; }
    QLabel* Counter() const { return counter; }
    COLORREF CurrentColor() const { return MakeColorRef(current[0], current[1], current[2]); }

    void OnAdd();
    void OnModify();
    void OnDelete();
    // The row's colour becomes the current colour.
    void SelectRow(int row);

    // Asks before a colour is deleted; true for Yes.
    std::function<bool()> confirmDelete;

signals:
    // After every change: the colours in the file changed, and the row to show.
    void customColorsChanged(int row);

private:
    void OnComponentEdited(Component c);
    void OnPaletteColor(const QColor& color);
    void OnNameFinished();
    // A component that is not a whole number from 0 to 255 keeps its previous value, which its
    // edit shows again. False when any was refused.
    bool ValidateEdits();
    void ShowCurrent();
    void ShowCounter();
    void Refill();
    void UpdateButtons(int row);
    int SelectedRow() const;
    QString TrimmedName();

    CCustomColorList colors;
    std::array<std::uint8_t, 3> current{255, 255, 255};
    std::array<QLineEdit*, 3> componentEdits{};
    QLineEdit* nameEdit;
    QColorDialog* palette;
    QPushButton* addButton;
    QPushButton* modifyButton;
    QToolButton* deleteButton;
    QLabel* counter;
};

}  // namespace tessel
