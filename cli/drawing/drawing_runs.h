// The runs of the commands that draw, which only the drawing library holds.
#pragma once

#include <QCommandLineParser>

namespace tessel::cli {

int RunRender(const QCommandLineParser& parser);
int RunThumbnail(const QCommandLineParser& parser);
int RunPrint(const QCommandLineParser& parser);
int RunCatalogue(const QCommandLineParser& parser);

}  // namespace tessel::cli
