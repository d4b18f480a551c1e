// tessel render and tessel thumbnail: their options and help; the pictures library draws.
#include "cli/command.h"
#include "cli/drawing_library.h"
#include "cli/drawing_options.h"
#include "cli/options.h"

namespace tessel::cli {

// Only describes the command; no drawing is done here. RunTessel sees the drawing library and
// passes the call to RunDrawingCommand, so it never reaches the empty braces that stand between
// the declaring lambda and the argument counts. Because kSize is listed as required, RunCommand's
// check answers a call without it with "needs" and the option's name.
CCommand ThumbnailCommand() {
    return {
        QStringLiteral("thumbnail"),
        QStringLiteral("IN OUT.png --size N"),
        QStringLiteral("Writes a square picture of a design, as the design browser shows it."),
        [](QCommandLineParser& parser) {
            parser.addPositionalArgument(
                QStringLiteral("IN"),
                QStringLiteral("The design file to draw (\"-\": standard input)."));
            parser.addPositionalArgument(
                QStringLiteral("OUT.png"),
                QStringLiteral("The PNG picture to write (\"-\": standard output)."));
            parser.addOption(
                {kSize, QStringLiteral("The side of the picture in pixels."), QStringLiteral("N")});
        },
        {},
        2,
        2,
        {kSize},
        kPicturesLibrary,
    };
}

// Handed to the pictures library like thumbnail, also with exactly two arguments, but with no
// required option: size and zoom may both be left out.
CCommand RenderCommand() {
    return {
        QStringLiteral("render"),
        QStringLiteral("FILE OUT [--type png|svg] [--zoom PERCENT] [--size PIXELS] [--quilt "
                       "[--last-width MM] [--last-height MM]]"),
        QStringLiteral("Draws a design into a .png or .svg picture."),
        [](QCommandLineParser& parser) {
            // Qt's parser counts a lone "-" as a positional argument, so "- -" fills both places.
            parser.addPositionalArgument(
                QStringLiteral("FILE"),
                QStringLiteral("The design file to draw (\"-\": standard input)."));
            parser.addPositionalArgument(
                QStringLiteral("OUT"),
                QStringLiteral("The picture, .png or .svg (\"-\": standard output, in the "
                               "--type given)."));
            parser.addOption({kType,
                              QStringLiteral("The type written to standard output: png or svg."),
                              QStringLiteral("TYPE")});
            parser.addOption({kZoom, QStringLiteral("The display percent (default 100)."),
                              QStringLiteral("PERCENT")});
            parser.addOption({kSize,
                              QStringLiteral("A square picture of this many pixels, fitted."),
                              QStringLiteral("PIXELS")});
            // Has no value name, so it is a plain switch: the word after it stays a positional
            // argument.
            parser.addOption(
                {kQuilt, QStringLiteral("The whole quilt of a layout file: every pattern "
                                        "with its hooping number (default zoom 20).")});
            // Declaring checks nothing: the 90 to 110 % and the tie to --quilt are help text, and
            // parsing accepts any word as the value.
            parser.addOption(
                {kLastWidth,
                 QStringLiteral("With --quilt: the outermost column as Adjust Last Pattern Size "
                                "made it, 90 to 110 % of the design's size."),
                 QStringLiteral("MM")});
            parser.addOption({kLastHeight,
                              QStringLiteral("With --quilt: the outermost row, likewise."),
                              QStringLiteral("MM")});
        },
        {},
        2,
        2,
        {},
        kPicturesLibrary,
    };
}

}  // namespace tessel::cli
