/*
 * Keeps whole files as byte vectors in a map keyed by path. A new file is written to a buffer of
 * its own and reaches its map entry on Close, so the stream must be closed before its temporary
 * name is renamed or removed.
 */
#include "files/memory_file_system.h"

#include "files/memory_file.h"

#include <string>

namespace tessel {
namespace {

class CClosingFile : public CMemoryFile {
public:
    explicit CClosingFile(std::vector<std::uint8_t>& target) : target(target) {}
    bool Close() override {
        target.assign(Data(), Data() + GetLength());
        return true;
    }

private:
    std::vector<std::uint8_t>& target;
};

}  // namespace

std::unique_ptr<CFileStream> CMemoryFileSystem::OpenForReading(const std::filesystem::path& path) {
    const auto file = files.find(path);
    if (file == files.end()) return nullptr;
    return std::make_unique<CMemoryFile>(file->second.data(), file->second.size());
}

std::unique_ptr<CFileStream> CMemoryFileSystem::CreateBeside(const std::filesystem::path& target,
                                                             std::filesystem::path* name) {
    *name = target.parent_path() /
            ("." + target.filename().string() + "." + std::to_string(++created) + ".tmp");
    // Indexing makes an empty entry at once; the reference to it survives later insertions into
    // the map. The first file created beside a/b.qst is named a/.b.qst.1.tmp.
    return std::make_unique<CClosingFile>(files[*name]);
}

bool CMemoryFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto file = files.find(from);
    if (file == files.end()) return false;
    // Taken out before the erase, so renaming a file to its own name keeps the bytes.
    std::vector<std::uint8_t> bytes = std::move(file->second);
    files.erase(file);
    files[to] = std::move(bytes);
    return true;
}

bool CMemoryFileSystem::Remove(const std::filesystem::path& path) { return files.erase(path) != 0; }

}  // namespace tessel
