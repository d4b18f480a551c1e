/*
 * Lets the user recolour one design element layer by layer, from thread charts or a custom colour
 * list. Edits go first to a flattened working copy of the element, whose colours are then carried
 * over to the element itself, so the design behind the dialog follows each pick. A snapshot taken
 * before the first edit is what cancelling restores; accepting needs no further step, as the
 * element already has its new colours. The chart chosen decides what fills the thread list, and
 * the layer selected on the left decides which layer a thread is applied to.
 */
#include "screens/colour/color_change_dialog.h"

#include "colour/chart_catalogue.h"
#include "colour/layer_colour.h"
#include "colour/thread_brands.h"
#include "document/custom_colors/custom_color_file.h"
#include "gui_interfaces/ui_text.h"
#include "model/convert/emb_convert.h"
#include "model/design_tree/emb_data.h"
#include "screens/colour/color_layer_list_ctrl.h"
#include "screens/colour/custom_color_dialog.h"
#include "screens/colour/element_recolour.h"
#include "screens/colour/thread_list_model.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tessel {

namespace {

// Item data of the custom entry; chart entries carry an index from 0 up, so a negative value
// cannot clash with them.
constexpr int kCustomColorItem = -1;
constexpr int kStartChartBrand = 9;

// The element alone flattened into one block about its centre, or null for a group.
std::unique_ptr<CEmbData> WorkingCopyOf(CEmbNode* element) {
    if (!element || element->kind != CEmbNode::kStitchBlock) return nullptr;
    auto copy = std::make_unique<CEmbData>();
    CEmbConvert convert;
    // A failed conversion still gives a copy, not null, so callers have to test more than the
    // pointer.
    if (!convert.Convert(copy.get(), {element})) return copy;
    copy->CenterOrigin();
    return copy;
}

std::unique_ptr<CEmbData> CopyOrEmpty(const CEmbData& source) {
    auto copy = std::make_unique<CEmbData>();
    if (!copy->Copy(source)) copy->Clear();
    return copy;
}

}  // namespace

CColorChangeDialog::CColorChangeDialog(CEmbNode* target, tagColorDialogSetup colorSetup,
                                       QWidget* parent)
    : CColorListDialog(parent),
      element(target),
      setup(std::move(colorSetup)),
      workingCopy(WorkingCopyOf(target)),
      layerList(new CColorLayerListCtrl(this)),
      chartList(new QComboBox(this)),
      editButton(new QPushButton(QStringLiteral("Edit"), this)) {
    setWindowTitle(QStringLiteral("Colors"));
    layerList->setFixedSize(260, 292);
    editButton->setAutoDefault(false);
    editButton->hide();
    auto* chartBox = new QGroupBox(QStringLiteral("Thread Chart"), this);
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->addWidget(chartList);
    chartLayout->addWidget(threadList);
    chartLayout->addWidget(editButton, 0, Qt::AlignLeft);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* columns = new QHBoxLayout;
    columns->addWidget(layerList, 0, Qt::AlignTop);
    columns->addWidget(chartBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(threadList, &QTreeView::clicked, this, &CColorChangeDialog::OnThreadClicked);
    connect(threadList, &QTreeView::doubleClicked, this, &CColorChangeDialog::OnThreadClicked);
    // activated reports only the user's choices, not setCurrentIndex, which is why the constructor
    // calls ChooseChart itself after setting the start entry.
    connect(chartList, &QComboBox::activated, this, &CColorChangeDialog::ChooseChart);
    connect(editButton, &QPushButton::clicked, this, &CColorChangeDialog::OnEdit);
    threadList->installEventFilter(this);

    // Leaving here keeps savedCopy null, so cancelling then leaves the element alone.
    if (!workingCopy || !workingCopy->IsAnalyzed()) return;
    layerList->Fill(*workingCopy);
    layerList->SetRowSelected(0, true);
    layerList->setCurrentIndex(layerList->model()->index(0, 0));
    savedCopy = CopyOrEmpty(*workingCopy);
    BuildChartList();
    if (!setup.dataFolder) return;
    SetupChartColumns();
    const int start = chartList->findText(QString::fromUtf8(BrandDisplayName(kStartChartBrand)),
                                          Qt::MatchExactly);
    // findText gives -1 when the start chart is not offered, and max turns that into entry 0. If
    // no chart was offered at all, entry 0 is the custom one and the dialog opens in custom mode.
    chartList->setCurrentIndex(std::max(start, 0));
    ChooseChart(chartList->currentIndex());
}

CColorChangeDialog::~CColorChangeDialog() = default;

void CColorChangeDialog::BuildChartList() {
    if (setup.dataFolder) {
        for (const OfferedChart& chart : OfferedCharts(*setup.dataFolder, setup.modelCode)) {
            // The size before push_back is the index the path is about to get: the first chart
            // stores 0, the second 1.
            chartList->addItem(QString::fromStdString(chart.displayName), int(chartPaths.size()));
            chartPaths.push_back(chart.path);
        }
    }
    chartList->addItem(UiText(10156), kCustomColorItem);
}

void CColorChangeDialog::ChooseChart(int item) {
    const QVariant data = chartList->itemData(item);
    // An item of -1, as from an empty selection, has no data and ends here.
    if (!data.isValid()) return;
    const int chart = data.toInt();
    customMode = chart == kCustomColorItem;
    editButton->setVisible(customMode);
    if (customMode) {
        SetupCustomColumns();
        std::vector<tagColorData> colors;
        ReadCustomColors(setup.customColorFile, &colors);
        FillFromCustomColors(colors);
        return;
    }
    SetupChartColumns();
    if (chart >= 0 && chart < int(chartPaths.size()))
        FillFromChartFile(chartPaths[std::size_t(chart)]);
}

void CColorChangeDialog::OnThreadClicked(const QModelIndex& index) {
    // A click with Ctrl held can deselect the row it lands on; such a click must not apply the
    // thread.
    if (threadList->selectionModel()->isRowSelected(index.row(), {})) ApplyThreadRow(index.row());
}

void CColorChangeDialog::ApplyThreadRow(int row) {
    const tagThreadRow* thread = threads->Row(row);
    const int layerIndex = layerList->SelectedLayer();
    if (!thread || !workingCopy || layerIndex < 0 || layerIndex >= workingCopy->GetLayerCount())
        return;
    CLayerInfo& layer = workingCopy->layers[std::size_t(layerIndex)];
    layer.chartColorFlag = 1;
    layer.chartColor = thread->color;
    // Takes the layer's former standard index as input, so it is read before being overwritten.
    layer.standardIndex = StandardIndexForChartColor(thread->color, layer.standardIndex);
    layerList->RebuildRow(layerIndex);
    UpdateElement();
}

// Carries over the whole working copy, not just the layer last changed, so picking a thread and
// cancelling share this path.
void CColorChangeDialog::UpdateElement() {
    CEmbData* data = element ? element->AsData() : nullptr;
    if (!data || !workingCopy) return;
    UpdateElementColors(*data, *workingCopy);
    emit elementChanged();
}

bool CColorChangeDialog::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys preview the thread they move to; the list then moves its selection itself.
    if (watched == threadList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int current = threadList->currentIndex().row();
        // The current row is still the old one here, hence the step of one. With 5 rows, Down on
        // row 4 fails 5 < 5 and applies nothing; without a current row (-1) neither key does.
        if (key == Qt::Key_Up && current > 0) ApplyThreadRow(current - 1);
        if (key == Qt::Key_Down && current >= 0 && current + 1 < threads->rowCount())
            ApplyThreadRow(current + 1);
    }
    return CColorListDialog::eventFilter(watched, event);
}

void CColorChangeDialog::OnEdit() {
    CCustomColorDialog dialog(setup.customColorFile, this);
    connect(&dialog, &CCustomColorDialog::customColorsChanged, this,
            &CColorChangeDialog::OnCustomColorsChanged);
    dialog.exec();
}

void CColorChangeDialog::OnCustomColorsChanged(int row) {
    // The signal arrives while the editor is still open; a chart on show must not be replaced by
    // custom colours.
    if (!customMode) return;
    std::vector<tagColorData> colors;
    ReadCustomColors(setup.customColorFile, &colors);
    FillFromCustomColors(colors);
    if (row >= 0 && row < threads->rowCount()) threadList->scrollTo(threads->index(row, 0));
}

// Reached from the Cancel button, Escape and closing the window alike. The element is restored and
// elementChanged sent before the dialog closes.
void CColorChangeDialog::reject() {
    // In place, so that the layer list's rows keep pointing at the working copy.
    if (workingCopy && savedCopy) {
        if (!workingCopy->Copy(*savedCopy)) workingCopy->Clear();
        UpdateElement();
    }
    CColorListDialog::reject();
}

}  // namespace tessel
