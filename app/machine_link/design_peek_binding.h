// The preview file dialog of the preview library, loaded from the program's folder the first
// time a file dialog is wanted.
#pragma once

#include <optional>
#include <string>

#include <QLibrary>
#include <QString>

class QWidget;

namespace tessel {

struct tagFileDialog;

class CDesignPeekBinding {
public:
    explicit CDesignPeekBinding(QString programFolder);
    ~CDesignPeekBinding();

    // The library's dialog: empty when the library or its export is missing, else the chosen
    // path or, on Cancel, an empty one.
    std::optional<std::optional<std::string>> Run(bool open, int unitMode,
                                                  const tagFileDialog& dialog, QWidget* owner);
    void Unload();

private:
    void* Resolve();

    QString programFolder;
    QLibrary library;
    bool tried = false;
    void* peekDialog = nullptr;
};

}  // namespace tessel
