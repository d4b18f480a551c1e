// The largest single allocation a piece of code makes, so that tests can show a count from a
// file was checked before it sized anything.
#pragma once

#include <cstddef>

namespace tessel::test {

void ResetLargestAllocation();
std::size_t LargestAllocation();

}  // namespace tessel::test
