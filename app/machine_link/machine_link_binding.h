// The machine-link libraries of the model family, loaded from the program's folder by their
// full path at start, and the write call through them.
#pragma once

#include "document/machine_link/machine_link.h"

#include <memory>

#include <QLibrary>
#include <QString>

class QWidget;

namespace tessel {

class CUserPrompt;

class CMachineLinkBinding : public CMachineLink {
public:
    explicit CMachineLinkBinding(QString programFolder);
    ~CMachineLinkBinding() override;

    // Loads the write library of the model's family and, where the family has one for the
    // model, its USB library, warning about each that does not load.
    void Bind(int machineType, CUserPrompt& prompt);
    void Unload();

    bool IsWriteLibraryLoaded() const { return writeDialog != nullptr; }
    bool IsUsbLibraryLoaded() const override { return usbLoaded; }
    int WriteSendDialog(const tagWriteSendCall& call) override;

    // The window the write dialog belongs to.
    QWidget* owner = nullptr;

    // The file the library of base name would be loaded from.
    QString LibraryPath(const char* baseName) const;

private:
    QString programFolder;
    QLibrary writeLibrary;
    QLibrary usbLibrary;
    void* writeDialog = nullptr;
    bool usbLoaded = false;
};

}  // namespace tessel
