// Arbitrary bytes as a DST file.
#include "fuzz/exchange_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tessel::FuzzExchangeFile(tessel::CEmbFile::kDst, data, size);
}
