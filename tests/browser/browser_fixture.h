// A temporary folder tree with design files written by the tests, and browser sources that
// point into it, with volumes the tests can add and take away.
#pragma once

#include "browser/browser_sources.h"
#include "files/emb_tessel_file.h"
#include "tests/support/design_builder.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tessel::test {

class CBrowserFixture {
public:
    CBrowserFixture() : sources(Path("Desktop"), Path("Documents"), [this] { return volumes; }) {
        MakeFolder("Desktop");
        MakeFolder("Documents");
    }

    QString Path(const QString& relative) const { return dir.filePath(relative); }

    QString MakeFolder(const QString& relative) {
        QDir().mkpath(Path(relative));
        return Path(relative);
    }

    // A design of one line from the origin along (dx, dy) with the given layers, written for
    // the hoop; dx and dy may be any size.
    QString WriteDesign(const QString& relative, int dx, int dy, int layers = 1, int hoop = 31,
                        int colour = 1) {
        std::vector<tagStatchData> records;
        for (int left = dx; left != 0;) {
            const int step = std::clamp(left, -127, 127);
            records.push_back(S(step, 0));
            left -= step;
        }
        for (int left = dy; left != 0;) {
            const int step = std::clamp(left, -127, 127);
            records.push_back(S(0, step));
            left -= step;
        }
        for (int i = 1; i < layers; ++i) {
            records.push_back(ColorChange());
            records.push_back(S(1, 0));
        }
        records.push_back(End());
        auto block = MakeBlock(std::move(records), std::max(layers, 1));
        for (auto& layer : block->layers) layer.standardIndex = colour;
        CEmbTesselFile file;
        file.hoopCode = hoop;
        const QString path = Path(relative);
        if (!file.WriteFile(path.toStdString(), block.get(), nullptr, nullptr, false))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString WriteBytes(const QString& relative, const QByteArray& bytes) {
        QFile file(Path(relative));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(relative));
        file.write(bytes);
        return Path(relative);
    }

    tagVolume AddVolume(const QString& relative, SourceKind kind, const QString& name) {
        MakeFolder(relative);
        volumes.push_back({kind, Path(relative) + u'/', name});
        return volumes.back();
    }

    QTemporaryDir dir;
    std::vector<tagVolume> volumes;
    CBrowserSources sources;
};

}  // namespace tessel::test
