// Arbitrary bytes as the custom colour file: read, then written and read back unchanged.
#include "document/custom_colors/custom_color_file.h"
#include "files/memory_file.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// One file held in memory, read and saved through the same calls as the disk.
class CMemoryFileSystem : public tessel::CFileSystem {
public:
    std::unique_ptr<tessel::CFileStream> OpenForReading(const std::filesystem::path&) override {
        return std::make_unique<tessel::CMemoryFile>(bytes.data(), bytes.size());
    }
    std::unique_ptr<tessel::CFileStream> CreateBeside(const std::filesystem::path&,
                                                      std::filesystem::path* created) override {
        *created = "written";
        return std::make_unique<CCapture>(bytes);
    }
    bool Rename(const std::filesystem::path&, const std::filesystem::path&) override {
        return true;
    }
    bool Remove(const std::filesystem::path&) override { return true; }

    std::vector<std::uint8_t> bytes;

private:
    class CCapture : public tessel::CMemoryFile {
    public:
        explicit CCapture(std::vector<std::uint8_t>& target) : target(target) {}
        bool Close() override {
            target.assign(Data(), Data() + GetLength());
            return true;
        }

    private:
        std::vector<std::uint8_t>& target;
    };
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessel;
    CMemoryFileSystem files;
    files.bytes.assign(data, data + size);
    std::vector<tagColorData> colors;
    if (!ReadCustomColors("UserDef.clr", &colors, files)) std::abort();
    if (colors.size() > std::size_t(kMaxCustomColors)) std::abort();
    if (WriteCustomColors("UserDef.clr", colors, files) != 0) std::abort();
    if (files.bytes.size() != 4 + 40 * colors.size()) std::abort();
    std::vector<tagColorData> again;
    if (!ReadCustomColors("UserDef.clr", &again, files) || again != colors) std::abort();
    return 0;
}
