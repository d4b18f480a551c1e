/*
 * Turns a look id into a palette and a style sheet. LookFor picks a set of colours for the id,
 * fixed ones for the Office and Windows 7 looks and ones derived from the system palette for the
 * old looks, and passes that set to PaletteOf and StyleSheet. The Office colour style belongs to
 * the caller and is carried from one call to the next, so an unknown id can fall back on the
 * Office look used last. The style sheet finds the ribbon's parts by object name, so those names
 * must agree with the ones the widgets carry.
 */
#include "app/frame/app_looks.h"

#include "gui_interfaces/command_ids.h"

#include <QApplication>
#include <QStyle>

namespace tessel {
namespace {

// Filled by position in the functions below, so moving or inserting a field silently shifts the
// colours of every look.
struct tagLookColours {
    QColor window;
    QColor tabRow;
    QColor tabText;
    QColor page;
    QColor pageEdge;
    QColor panelEdge;
    QColor caption;
    QColor hover;
    QColor text;
};

tagLookColours OfficeColours(OfficeColorStyle style) {
    switch (style) {
        case OfficeColorStyle::kBlack:
            return {"#535353", "#3a3a3a", "#ffffff", "#e4e4e4", "#c9c9c9",
                    "#a9a9a9", "#4c4c4c", "#ffe8a6", "#000000"};
        case OfficeColorStyle::kSilver:
            return {"#e3e7ec", "#d0d5dd", "#2b2f36", "#f2f4f6", "#f8f9fa",
                    "#b4bac3", "#4d5561", "#ffe8a6", "#000000"};
        // Blue leaves the switch and shares the final return, which also gives any other value of
        // the enum a result.
        case OfficeColorStyle::kBlue:
            break;
    }
    return {"#cfdcee", "#bfd3ec", "#15428b", "#dfeaf7", "#f3f7fc",
            "#9ebbe0", "#3e6aaa", "#ffe8a6", "#000000"};
}

tagLookColours Windows7Colours() {
    return {"#f0f0f0", "#ffffff", "#1e395b", "#f5f6f7", "#ffffff",
            "#d5dae1", "#4c607a", "#fcf0b4", "#000000"};
}

// Builds the old looks from the style's standard palette instead of fixed colours. The edge is the
// window colour with its brightness divided by 1.4, so 240 becomes about 171; the hover colour has
// it multiplied by 1.1, so 200 becomes 220.
tagLookColours OldColours() {
    const QPalette system = QApplication::style()->standardPalette();
    const QColor base = system.color(QPalette::Window);
    return {base,
            base,
            system.color(QPalette::WindowText),
            base,
            base,
            base.darker(140),
            system.color(QPalette::WindowText),
            base.lighter(110),
            system.color(QPalette::WindowText)};
}

// The markers %1 to %8 follow the order of the arguments at the end: tab row, tab text, page, page
// edge, panel edge, caption, hover, text. A single arg call replaces them all, repeated ones
// included. The window colour is absent because it travels in the palette.
QString StyleSheet(const tagLookColours& c) {
    return QStringLiteral(
               "#ribbonBar, #ribbonTabRow { background: %1; }"
               "#ribbonTabs::tab { color: %2; padding: 3px 14px; border: 1px solid transparent; }"
               "#ribbonTabs::tab:selected { color: %8; background: %3; border: 1px solid %5;"
               " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px; }"
               "#ribbonTabRow #ribbonFileButton { color: white; background: %6; padding: 3px 14px;"
               " border-radius: 3px; font-weight: bold; }"
               "#ribbonTabRow QToolButton { color: %2; background: transparent;"
               " border: 1px solid transparent; border-radius: 2px; padding: 1px 4px; }"
               "#ribbonTabRow QToolButton:hover { background: %7; color: %8;"
               " border: 1px solid #e0b85e; }"
               "#ribbonPage { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4,"
               " stop:1 %3); border: 1px solid %5; }"
               "#ribbonPanel { border: 1px solid %5; border-radius: 3px; background: transparent; }"
               "#ribbonPanelCaption { color: %6; }"
               "#ribbonPage QToolButton:hover { background: %7; border: 1px solid #e0b85e;"
               " border-radius: 2px; }"
               "QStatusBar { background: %1; color: %8; }"
               "QDockWidget::title { background: %3; padding: 3px; }")
        .arg(c.tabRow.name(), c.tabText.name(), c.page.name(), c.pageEdge.name(),
             c.panelEdge.name(), c.caption.name(), c.hover.name(), c.text.name());
}

QPalette PaletteOf(const tagLookColours& c) {
    // Starts from the standard palette each time, so nothing of the previous look remains and the
    // roles not set here keep the style's colours.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::Button, c.page);
    palette.setColor(QPalette::Highlight, c.caption);
    return palette;
}

}  // namespace

// Folds the aqua id into the blue one. CMainFrame stores and compares the folded id, so a profile
// that holds aqua comes up as blue.
int NormalizedLook(int id) {
    return id == ID_VIEW_APPLOOK_OFF_2007_AQUA ? ID_VIEW_APPLOOK_OFF_2007_BLUE : id;
}

// officeStyle is both read and written. After the silver look, an id of no look gives silver
// again; the Windows 7 and old looks leave the value alone, so it survives a detour through them.
tagLook LookFor(int id, OfficeColorStyle& officeStyle) {
    tagLookColours colours;
    bool windows7 = false;
    switch (NormalizedLook(id)) {
        case ID_VIEW_APPLOOK_OFF_2007_BLUE:
            officeStyle = OfficeColorStyle::kBlue;
            colours = OfficeColours(officeStyle);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_BLACK:
            officeStyle = OfficeColorStyle::kBlack;
            colours = OfficeColours(officeStyle);
            break;
        case ID_VIEW_APPLOOK_OFF_2007_SILVER:
            officeStyle = OfficeColorStyle::kSilver;
            colours = OfficeColours(officeStyle);
            break;
        case ID_VIEW_APPLOOK_WINDOWS_7:
            colours = Windows7Colours();
            windows7 = true;
            break;
        default:
            // Ids from the first to the last old look share one set of colours. Whatever lies
            // outside that range and has no case above gets the remembered Office style.
            colours = id >= ID_VIEW_APPLOOK_FIRST_OLD && id <= ID_VIEW_APPLOOK_LAST_OLD
                          ? OldColours()
                          : OfficeColours(officeStyle);
    }
    return {PaletteOf(colours), StyleSheet(colours), windows7};
}

}  // namespace tessel
