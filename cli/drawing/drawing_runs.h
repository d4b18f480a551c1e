// The runs of the commands that draw, which only the drawing library holds.
#pragma once

#include <QCommandLineParser>

namespace tessel::cli {

int RunRender(const QCommandLineParser& parser);
// The whole quilt of the layout file in, at zoom percent of its real size, with the outermost
// column and row at the sizes the parser's --last-width and --last-height give.
int RenderQuilt(const QCommandLineParser& parser, const QString& in, const QString& out, int zoom,
                bool svg);
int RunThumbnail(const QCommandLineParser& parser);
int RunPrint(const QCommandLineParser& parser);
int RunCatalogue(const QCommandLineParser& parser);

}  // namespace tessel::cli
