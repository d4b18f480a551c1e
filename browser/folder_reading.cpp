#include "browser/folder_reading.h"

#include <QElapsedTimer>

namespace tessel {
namespace {

constexpr int kLeastEntriesPerStep = 64;
// A quarter of a frame at 60 Hz, leaving the rest to painting and input.
constexpr qint64 kStepNanoseconds = 4'000'000;

}  // namespace

CFolderReading::CFolderReading(const QString& path)
    : entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) {}

void CFolderReading::Step(const std::function<void(const QFileInfo& entry)>& take) {
    ++steps;
    QElapsedTimer clock;
    clock.start();
    for (int taken = 0; entries.hasNext(); ++taken) {
        if (taken >= kLeastEntriesPerStep && clock.nsecsElapsed() >= kStepNanoseconds) return;
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isDir() || entry.isFile()) take(entry);
    }
}

}  // namespace tessel
