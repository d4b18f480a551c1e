// A folder read a step at a time, so that listing a folder of thousands of entries leaves the
// window's event loop free between the steps.
#pragma once

#include "browser/wait_cursor.h"

#include <functional>

#include <QDirIterator>

namespace tessel {

class CFolderReading {
public:
    // Hidden entries are read. Device files, sockets, pipes and broken links are the system's
    // entries here and are not.
    explicit CFolderReading(const QString& path);

    // Hands the next entries, folders and files, to take. A step takes a few dozen entries at
    // least, so that a small folder is read in one, and stops once a part of a frame has passed.
    void Step(const std::function<void(const QFileInfo& entry)>& take);
    bool IsRead() const { return !entries.hasNext(); }
    // The folder took more than one step.
    bool TookSeveralSteps() const { return steps > 1; }

private:
    int steps = 0;
    QDirIterator entries;
    // The user waits on the list until the folder is read.
    CWaitCursor wait;
};

}  // namespace tessel
