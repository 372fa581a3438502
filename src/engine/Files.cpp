/*
 * Reads and replaces whole files through POSIX calls. Inside, a failed call becomes a
 * `std::system_error`, which the two public functions turn into an `Error` naming the file.
 * Replacing writes a temporary file, syncs and closes it, and only then renames it over the
 * target.
 */
#include "engine/Files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A template because `open` returns an `int` but `read` and `write` a wider signed count.
template <typename Result>
Result checked(Result pResult) {
    if (pResult < 0) throw std::system_error(errno, std::generic_category());
    return pResult;
}

/// Every failure is thrown as a `std::system_error`.
class OpenFile {
public:
    // If opening fails the constructor throws, so the destructor does not run and there is nothing
    // to close.
    OpenFile(const fs::path& pFile, int pFlags)
        : mDescriptor(checked(::open(pFile.c_str(), pFlags | O_CLOEXEC, 0666))) {}
    ~OpenFile() {
        if (mDescriptor >= 0) ::close(mDescriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        // A count of 0 means the end of the file. A read may fill only part of the block, so just
        // `count` bytes are kept.
        while (const auto count = checked(::read(mDescriptor, block.data(), block.size()))) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void writeAll(std::string_view pBytes) const {
        while (!pBytes.empty()) {
            // `write` may take fewer bytes than offered: if it takes 4096 of 10000, the loop goes
            // on with the remaining 5904.
            pBytes.remove_prefix(
                static_cast<std::size_t>(checked(::write(mDescriptor, pBytes.data(), pBytes.size()))));
        }
    }

    void syncAndClose() {
        checked(::fsync(mDescriptor));
        // The descriptor is given up before the result is checked, so that the destructor does not
        // close it again if `close` fails.
        checked(::close(std::exchange(mDescriptor, -1)));
    }

private:
    int mDescriptor;
};

}  // namespace

std::string readFile(const fs::path& pFile) {
    try {
        return OpenFile(pFile, O_RDONLY).readAll();
    } catch (const std::system_error& failure) {
        throw Error("cannot read {}: {}", pFile.string(), failure.code().message());
    }
}

void replaceFile(const fs::path& pFile, std::string_view pBytes) {
    // In the same folder as the target, since a rename cannot cross file systems. "save.dat"
    // becomes "save.dat.tmp".
    const fs::path temporary = fs::path(pFile) += ".tmp";
    try {
        // A bare file name has no parent, and there is no folder to make.
        if (pFile.has_parent_path()) fs::create_directories(pFile.parent_path());
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.writeAll(pBytes);
        // Must precede the rename: otherwise the new name could refer to bytes that never reached
        // the disk.
        file.syncAndClose();
        fs::rename(temporary, pFile);
    } catch (const std::system_error& failure) {
        ::unlink(temporary.c_str());
        throw Error("cannot write {}: {}", pFile.string(), failure.code().message());
    }
}

}  // namespace engine
