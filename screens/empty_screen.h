// A screen that is not built yet: an empty area with none of its commands, so that the road
// through the screens can already be walked.
#pragma once

#include "app/screen_view.h"

#include <QWidget>

namespace tessel {

class CTesselToolRApp;

class CEmptyScreen : public QWidget, public CScreenView {
    Q_OBJECT

public:
    explicit CEmptyScreen(CTesselToolRApp& app, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }

protected:
    CTesselToolRApp& app;
};

}  // namespace tessel
