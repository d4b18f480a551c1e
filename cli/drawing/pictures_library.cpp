// The pictures library: tessel render and tessel thumbnail, on QtGui alone.
#include "cli/drawing/drawing_entry.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing_library.h"

TESSEL_DRAWING_ENTRY({QStringLiteral("render"), {tessel::cli::RunRender, false}},
                     {QStringLiteral("thumbnail"), {tessel::cli::RunThumbnail, false}});
