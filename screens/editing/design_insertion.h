// Bringing designs onto the editing screen, from the design select screen or dropped from the
// file manager, each checked against the limits on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QStringList>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace tessel {

class CEmbEditView;
struct tagEditScreenState;

class CDesignInsertion {
public:
    // The view and its state must outlive the insertion.
    CDesignInsertion(CEmbEditView& view, tagEditScreenState& state);

    // The file chosen in the design select screen, as one undo step; a file that gives no
    // design is named with the reason. False when nothing was inserted.
    bool InsertChosenDesign(const std::string& path);
    // Files dropped from the file manager, in order, as one undo step; those that cannot be read
    // are skipped and named in one message with the reason. True when at least one was inserted.
    bool InsertDroppedFiles(const QStringList& paths);

    void DragEnter(QDragEnterEvent& event) const;
    void DragMove(QDragMoveEvent& event) const;
    void Drop(QDropEvent& event);

private:
    // Adds the designs of a design file image (formatCode as CEmbFile types); the caller takes
    // the undo step. A refusal (a limit, a kind that cannot be edited) is told to the user
    // here; bytes that are no design are left to the caller to report.
    enum class InsertOutcome { kInserted, kRefused, kNotADesign };
    InsertOutcome InsertDesignImage(const std::uint8_t* data, std::size_t length, int formatCode);
    // Inserts the designs of one file; a file that gives no design is added to unreadable with
    // the reason, for ReportUnreadable to name in one message.
    bool InsertDesignFile(const QString& path, QStringList& unreadable);
    void ReportUnreadable(const QStringList& unreadable) const;

    CEmbEditView& view;
    tagEditScreenState& state;
};

}  // namespace tessel
