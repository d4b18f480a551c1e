// A plugin that reaches into the program instead of through the binding's exports.
#include "app/machine_link/exports.h"
#include "app/frame.h"
