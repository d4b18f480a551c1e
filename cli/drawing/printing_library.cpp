// The printing library: tessel print and tessel catalogue, which lay out text on PDF pages.
#include "cli/drawing/drawing_entry.h"
#include "cli/drawing/drawing_runs.h"
#include "cli/drawing_library.h"

TESSEL_DRAWING_ENTRY({QStringLiteral("print"), {tessel::cli::RunPrint, true}},
                     {QStringLiteral("catalogue"), {tessel::cli::RunCatalogue, true}});
