// How a plugin makes a function reachable by name: C linkage and visible outside the library,
// while everything else in it stays hidden.
#pragma once

#define TESSEL_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
