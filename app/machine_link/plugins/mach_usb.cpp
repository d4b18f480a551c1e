// A USB library: the program loads it only to learn that USB transfer is available.
#include "app/machine_link/plugins/plugin_export.h"

TESSEL_PLUGIN_EXPORT int UsbTransferAvailable() { return 1; }
