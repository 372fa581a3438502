/*
 * Makes a uniquely named folder under the system's temporary directory and ties it to the object's
 * scope, deleting the whole tree on destruction.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Error.h"

namespace engine {

/// A new, empty folder, removed in the end with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
        // mkdtemp replaces the X's in place, so `name` is a real path only after it succeeds.
        if (::mkdtemp(name.data()) == nullptr)
            throw Error("cannot make {}: {}", name, std::generic_category().message(errno));
        mPath = name;
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal is passed over instead of throwing from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace engine
