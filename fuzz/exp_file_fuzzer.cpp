// Arbitrary bytes as a EXP file.
#include "fuzz/exchange_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tessel::FuzzExchangeFile(tessel::CEmbFile::kExp, data, size);
}
