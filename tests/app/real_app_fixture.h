// The application as the program starts it: the real four screens, the ribbon and the panes,
// over the staged plugins and built-in designs, with a scripted user for the document's
// questions and a closer for any window of Qt's own that a command opens.
#pragma once

#include "app/frame/design_list_pane.h"
#include "app/frame/main_frame.h"
#include "app/frame/status_panes.h"
#include "app/screen_set/screen_set.h"
#include "app/start_page/tessel_tool_r_view.h"
#include "document/hoop_table.h"
#include "document/tessel_tool_doc.h"
#include "files/emb_tessel_file.h"
#include "tests/app/app_fixture.h"
#include "tests/document_edit/fixtures.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QFile>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <string>

namespace tessel::test {

// The next "Editing Size" dialog is answered with width x height mm and OK.
inline void AnswerEditingSize(testing::ScriptedPrompt& prompt, int width, int height) {
    prompt.dialogSteps.push_back([width, height](CSetRangeDlg& dialog, CUserPrompt& user) {
        testing::Retype(dialog.widthEdit, QString::number(width).toStdU16String());
        testing::Retype(dialog.heightEdit, QString::number(height).toStdU16String());
        return dialog.OnOK(user);
    });
}

// A saved layout of 5 x 5 patterns of 200 mm over 1000 x 1000 mm, one 60 mm square pattern,
// made for hoopCode.
inline bool WriteSavedLayout(const QString& path, int hoopCode) {
    testing::ScriptedPrompt quiet;
    testing::RecordingHost host;
    host.mode = CreateOriginalDesigns;
    // The author's machine model gives the hoop the file is made for.
    CMemorySettingsStore settings;
    settings.CreateKey(SettingsHive::kCurrentUser, kProductKey, nullptr);
    settings.WriteDword(SettingsHive::kCurrentUser, kProductKey, kMachineTypeValue,
                        hoopCode == kHoopT5 ? 3 : 5);
    CTesselToolRDoc author(settings, quiet, host);
    if (author.HoopIndex() != hoopCode) return false;
    author.RestoreLayout(1000, 1000, kFiveOf200, kFiveOf200);
    author.ComputeEditArea();
    author.EmbCtrl().AddElement(MakeSquareAt(100, 0, 300));
    return author.BuildLayoutDesign() && author.SaveLayoutFile(path.toStdString());
}

// A design file of one 40 mm square, as the user inserts it.
inline bool WriteDesignFile(const QString& path) {
    const auto square = MakeSquareAt(0, 0, 200);
    CEmbTesselFile writer;
    writer.SetFileType(CEmbFile::kQst);
    writer.hoopCode = 31;
    return writer.WriteFile(path.toStdString(), square.get(), nullptr, nullptr, false);
}

class CRealAppFixture : public CAppFixture {
public:
    CRealAppFixture() {
        screenFactory = MakeScreens;
        AddAllPlugins();
        // The built-in designs and the thread charts lie beside the program folder.
        for (const QString& folder : {QStringLiteral("Design Collection"),
                                      QStringLiteral("Design Collection(180x180)"),
                                      QStringLiteral("DataFiles")})
            QFile::link(QDir(qEnvironmentVariable("TESSEL_STAGE_TREE")).filePath(folder),
                        QDir(install.path()).filePath(folder));
        files.setAutoRemove(true);
        WriteDesignFile(File(QStringLiteral("square.qst")));
        WriteSavedLayout(File(QStringLiteral("quilt.tly")), kHoopT5);
        WriteSavedLayout(File(QStringLiteral("small hoop.tly")), kHoopT13);
        QFile text(File(QStringLiteral("notes.tly")));
        text.open(QIODevice::WriteOnly);
        text.write("These are my notes, not a layout.\n");
        // Windows of Qt's own (colour dialogs, the about box) are closed as they open; the write
        // dialog writes where it proposes, over a design written there before.
        closer.setInterval(0);
        // The user acts once the timer's own call is over: a question the action opens runs a
        // loop of its own, in which the timer must fire again.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog) QTimer::singleShot(0, dialog, [this, dialog] { Act(dialog); });
        });
        closer.start();
    }
    ~CRealAppFixture() {
        closer.stop();
        if (app) app->Frame().closeHandler = [] { return true; };
        app.reset();
        Settle();
    }

    // Starts with the window at a size the screens lay out well in.
    bool Start(const QStringList& arguments = {}, CSettingsStore* settings = nullptr) {
        const bool started = CAppFixture::Start(arguments, settings);
        app->Frame().resize(1000, 700);
        Settle();
        return started;
    }

    QString File(const QString& name) const { return QDir(files.path()).filePath(name); }

    // Lets every posted message and deferred delete run, as the event loop would between two
    // things the user does.
    static void Settle() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // What the user does in a window of Qt's own that is still the one in front.
    void Act(QDialog* dialog) {
        if (QApplication::activeModalWidget() != dialog) return;
        if (!dialogActions.empty()) {
            const auto act = std::move(dialogActions.front());
            dialogActions.pop_front();
            act(dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog);
                   box && box->button(QMessageBox::Yes)) {
            box->button(QMessageBox::Yes)->click();
        } else if (dialog->findChild<QPushButton*>(QStringLiteral("writeButton"))) {
            ClickWrite(dialog);
        } else {
            dialog->reject();
        }
    }

    // A command from the ribbon or the File menu, and what it posts.
    void Command(int id) {
        app->OnCommand(id);
        Settle();
    }
    // A click on a start page entry.
    void StartEntry(int row) {
        dynamic_cast<CTesselToolRView&>(*app->Screen(kStartPageScreen)).ActivateRow(row);
        Settle();
    }
    // The user chooses a file in the next Open dialog (empty: Cancel).
    void NextOpen(const QString& path) {
        prompt.paths.push_back(path.isEmpty() ? std::nullopt
                                              : std::optional<std::string>(path.toStdString()));
    }
    void NextAnswer(PromptAnswer answer) { prompt.answers.push_back(answer); }

    // Insert Design, and the square chosen in the design select screen.
    void InsertSquare() {
        Command(ID_INSERT_DESIGN);
        app->LeaveDesignSelect(File(QStringLiteral("square.qst")).toStdString(), 0, 1);
        Settle();
    }

    CTesselToolRDoc& Doc() const { return app->Doc(); }
    CMainFrame& Frame() const { return app->Frame(); }
    int Shown() const { return app->currentScreen; }

    QTemporaryDir files;
    QTimer closer;
    // What the user does in the next windows of Qt's own, in place of closing them.
    std::deque<std::function<void(QDialog*)>> dialogActions;
};

}  // namespace tessel::test
