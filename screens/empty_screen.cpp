/*
 * Fills a plain widget with one pale colour, using autofill so that Qt paints the palette's Window
 * colour.
 */
#include "screens/empty_screen.h"

namespace tessel {

CEmptyScreen::CEmptyScreen(CTesselToolRApp& app, QWidget* parent) : QWidget(parent), app(app) {
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(235, 255, 255));
    setPalette(back);
}

}  // namespace tessel
