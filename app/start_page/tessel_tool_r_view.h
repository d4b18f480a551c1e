// The start page, screen 0: the list of the five ways to begin, each setting its working mode.
#pragma once

#include "gui_interfaces/screen_view.h"

#include <QWidget>

namespace tessel {

class CStartListCtrl;
class CTesselToolRApp;

class CTesselToolRView : public QWidget, public CScreenView {
    Q_OBJECT

public:
    explicit CTesselToolRView(CTesselToolRApp& app, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void OnInitialUpdate() override;
    std::optional<tagCommandState> OnUpdateCommand(int id) const override;

    // What a click on a row does.
    void ActivateRow(int row);
    CStartListCtrl& List() const { return *list; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CTesselToolRApp& app;
    CStartListCtrl* list = nullptr;
};

}  // namespace tessel
