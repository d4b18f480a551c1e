/*
 * Edits the user's own colours, held in a CCustomColorList. The colour being edited lives in
 * current: the component edits, the palette and the list selection each write to it and then bring
 * the other controls into line. OnAdd, OnModify and OnDelete change the colour list, refill the
 * rows from it and end in UpdateButtons, which sets the button states and emits
 * customColorsChanged. Refilling resets the model and so drops the selection, which is why a row
 * needed afterwards is read beforehand.
 */
#include "screens/colour/custom_color_dialog.h"

#include "colour/color_name.h"
#include "gui_interfaces/ui_text.h"
#include "render/qt_conversions.h"
#include "screens/colour/thread_list_model.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tessel {

namespace {

// The colour dialog serves as the palette picker inside this dialog; Escape or Enter in it must
// not close it and leave a hole where the picker was.
class CEmbeddedColorPicker : public QColorDialog {
public:
    using QColorDialog::QColorDialog;
    // Both accept() and reject() end in done(), so this one override covers Enter and Escape.
    void done(int) override {}
};

// Qt's own custom colours are kept in Qt's settings, not in the custom colour file: the picker
// shows only what Add and Modify write to the file.
void HideQtCustomColors(QColorDialog& picker) {
    // Qt offers no option for this, so the widgets are found by their texts, translated the same
    // way Qt translates them. A text that does not match leaves its widget visible.
    for (QPushButton* button : picker.findChildren<QPushButton*>())
        if (button->text() == QColorDialog::tr("&Add to Custom Colors")) button->hide();
    for (QLabel* label : picker.findChildren<QLabel*>()) {
        if (label->text() != QColorDialog::tr("&Custom colors")) continue;
        // The grid of custom colours is reached as the buddy of its label.
        if (label->buddy()) label->buddy()->hide();
        label->hide();
    }
}

bool AskBeforeDeleting(QWidget* parent) {
    return QMessageBox::question(parent, UiText(10504), UiText(10532),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

CCustomColorDialog::CCustomColorDialog(std::filesystem::path file, QWidget* parent)
    : CColorListDialog(parent),
      colors(std::move(file)),
      nameEdit(new QLineEdit(this)),
      palette(new CEmbeddedColorPicker(this)),
      addButton(new QPushButton(QStringLiteral("Add"), this)),
      modifyButton(new QPushButton(QStringLiteral("Modify"), this)),
      deleteButton(new QToolButton(this)),
      counter(new QLabel(this)) {
    setWindowTitle(UiText(10156));
    // The message box is only the default; the member is public and can be replaced by another way
    // of asking.
    confirmDelete = [this] { return AskBeforeDeleting(this); };

    auto* editing = new QGroupBox(this);
    auto* grid = new QGridLayout(editing);
    const char* labels[] = {"R:", "G:", "B:"};
    for (int c = kRed; c <= kBlue; ++c) {
        auto* edit = new QLineEdit(editing);
        edit->setMaxLength(3);
        componentEdits[std::size_t(c)] = edit;
        grid->addWidget(new QLabel(QString::fromLatin1(labels[c]), editing), 0, 2 * c);
        grid->addWidget(edit, 0, 2 * c + 1);
        // Unlike textChanged, textEdited is not emitted by setText, so the handlers can rewrite
        // the edits without calling themselves again.
        connect(edit, &QLineEdit::textEdited, this, [this, c] { OnComponentEdited(Component(c)); });
    }
    nameEdit->setMaxLength(int(kColorNameMaxBytes));
    grid->addWidget(new QLabel(QStringLiteral("Name:"), editing), 1, 0);
    grid->addWidget(nameEdit, 1, 1, 1, 5);
    // The colour dialog's own picker stands in for the palette and luminance pickers.
    palette->setWindowFlags(Qt::Widget);
    palette->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    // This comes after the options, because the widgets to hide belong to Qt's own dialog and not
    // to a native one.
    HideQtCustomColors(*palette);
    grid->addWidget(palette, 2, 0, 1, 6);
    auto* changeButtons = new QHBoxLayout;
    changeButtons->addStretch();
    changeButtons->addWidget(addButton);
    changeButtons->addWidget(modifyButton);
    grid->addLayout(changeButtons, 3, 0, 1, 6);

    deleteButton->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    deleteButton->setToolTip(QStringLiteral("Delete"));
    counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    // Enter in the edits must not close the dialog or press a button.
    for (QPushButton* button : {addButton, modifyButton, closeButton})
        button->setAutoDefault(false);

    auto* listFooter = new QHBoxLayout;
    listFooter->addWidget(counter);
    listFooter->addStretch();
    listFooter->addWidget(deleteButton);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(threadList);
    listColumn->addLayout(listFooter);
    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn);
    columns->addWidget(editing);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(closeButton, 0, Qt::AlignRight);

    connect(addButton, &QPushButton::clicked, this, &CCustomColorDialog::OnAdd);
    connect(modifyButton, &QPushButton::clicked, this, &CCustomColorDialog::OnModify);
    connect(deleteButton, &QToolButton::clicked, this, &CCustomColorDialog::OnDelete);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(nameEdit, &QLineEdit::editingFinished, this, &CCustomColorDialog::OnNameFinished);
    connect(palette, &QColorDialog::currentColorChanged, this, &CCustomColorDialog::OnPaletteColor);
    // The selection model exists only once the view has its model, which the base constructor has
    // already set.
    connect(threadList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { SelectRow(index.row()); });

    SetupCustomColumns();
    colors.Load();
    Refill();
    ShowCurrent();
    ShowCounter();
    // Nothing is selected yet, so Modify and Delete start disabled. The signal sent from here
    // reaches nobody, as no one can connect before the constructor ends.
    UpdateButtons(0);
}

CCustomColorDialog::~CCustomColorDialog() = default;

int CCustomColorDialog::SelectedRow() const {
    const QModelIndexList rows = threadList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CCustomColorDialog::Refill() { FillFromCustomColors(colors.Colors()); }

void CCustomColorDialog::ShowCounter() {
    counter->setText(QString::asprintf("   %2d / %2d  ", colors.Count(), kMaxCustomColors));
}

void CCustomColorDialog::ShowCurrent() {
    for (int c = kRed; c <= kBlue; ++c)
        componentEdits[std::size_t(c)]->setText(QString::number(current[std::size_t(c)]));
    // Setting the colour would make the palette emit currentColorChanged, and OnPaletteColor would
    // write the edits a second time.
    const QSignalBlocker quiet(palette);
    palette->setCurrentColor(ToQColor(CurrentColor()));
}

// Reads the selection as it is now, so it has to run after a refill. A row outside the list, such
// as -1, is not scrolled to but is still passed on in the signal. SelectRow ends here too, so the
// signal also goes out when a row was merely selected.
void CCustomColorDialog::UpdateButtons(int row) {
    addButton->setEnabled(colors.CanAdd());
    const bool selected = colors.Count() != 0 && SelectedRow() >= 0;
    modifyButton->setEnabled(selected);
    deleteButton->setEnabled(selected);
    if (row >= 0 && row < threads->rowCount()) threadList->scrollTo(threads->index(row, 0));
    emit customColorsChanged(row);
}

void CCustomColorDialog::SelectRow(int row) {
    // The view reports row -1 when there is no current row; the colour being edited then stays as
    // it is.
    if (row < 0 || row >= colors.Count()) return;
    const tagColorData& color = colors.Colors()[std::size_t(row)];
    current = {color.red, color.green, color.blue};
    ShowCurrent();
    nameEdit->setText(QString::fromStdString(ColorNameUtf8(color)));
    UpdateButtons(row);
}

// Every component is judged on its own. With 10, 20, 30 as the current colour and the edits
// reading 15, 300 and x, red becomes 15, green and blue go back to 20 and 30, and the result is
// false. The callers here ignore the result and go on with the last accepted values.
bool CCustomColorDialog::ValidateEdits() {
    bool allValid = true;
    for (int c = kRed; c <= kBlue; ++c) {
        QLineEdit* edit = componentEdits[std::size_t(c)];
        bool isNumber = false;
        const int value = edit->text().trimmed().toInt(&isNumber);
        if (isNumber && value >= 0 && value <= 255) {
            current[std::size_t(c)] = std::uint8_t(value);
            continue;
        }
        allValid = false;
        edit->setText(QString::number(current[std::size_t(c)]));
        edit->selectAll();
    }
    return allValid;
}

void CCustomColorDialog::OnComponentEdited(Component c) {
    QLineEdit* edit = componentEdits[std::size_t(c)];
    // An emptied edit becomes a selected 0, so the next digit typed replaces it instead of
    // following it.
    if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0"));
        edit->selectAll();
    }
    // Typing 256 digit by digit accepts 2 and 25, then refuses the last digit and shows 25 again,
    // selected.
    ValidateEdits();
    // Without the blocker OnPaletteColor would set the text of all three edits while the user is
    // typing in one of them.
    const QSignalBlocker quiet(palette);
    palette->setCurrentColor(ToQColor(CurrentColor()));
    update();
}

void CCustomColorDialog::OnPaletteColor(const QColor& color) {
    current = {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
    for (int c = kRed; c <= kBlue; ++c)
        componentEdits[std::size_t(c)]->setText(QString::number(current[std::size_t(c)]));
    update();
}

QString CCustomColorDialog::TrimmedName() {
    const QString trimmed = nameEdit->text().trimmed();
    // The text is set only when it differs, since setText moves the cursor to the end.
    if (trimmed != nameEdit->text()) nameEdit->setText(trimmed);
    return trimmed;
}

// Blanks are trimmed when the user leaves the edit, not while typing, so that a name can hold
// blanks between its words.
void CCustomColorDialog::OnNameFinished() { TrimmedName(); }

void CCustomColorDialog::OnAdd() {
    if (!colors.CanAdd()) return;
    ValidateEdits();
    // When the colour is refused, the rows, the counter and the buttons stay as they were.
    if (!colors.Add(current[0], current[1], current[2], TrimmedName().toStdString())) return;
    Refill();
    ShowCounter();
    // Scrolls to the last row, row 4 when there are now 5 colours, without selecting it; Modify
    // and Delete are therefore disabled after an addition.
    UpdateButtons(colors.Count() - 1);
}

void CCustomColorDialog::OnModify() {
    ValidateEdits();
    const int row = SelectedRow();
    if (row < 0) return;
    colors.Modify(row, current[0], current[1], current[2], TrimmedName().toStdString());
    Refill();
    // Selects the row again after the refill. This also runs SelectRow, which loads the edits from
    // the stored colour.
    threadList->setCurrentIndex(threads->index(row, 0));
    UpdateButtons(row);
}

void CCustomColorDialog::OnDelete() {
    const int row = SelectedRow();
    // The question is asked only when a row is selected.
    if (row < 0 || !confirmDelete()) return;
    colors.Delete(row);
    Refill();
    ShowCounter();
    // Shows the row before the deleted one: 2 after deleting row 3, and -1, which scrolls nowhere,
    // after deleting row 0.
    UpdateButtons(row - 1);
}

}  // namespace tessel
