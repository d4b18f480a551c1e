// DrvSetup: the driver installer that the model picker starts for the chosen machine family.
#include "companions/driver_setup/driver_setup_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tessel::CDriverSetupWindow window;
    window.show();
    return app.exec();
}
