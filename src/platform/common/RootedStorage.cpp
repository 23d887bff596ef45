#include "platform/common/RootedStorage.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "engine/BoundedFile.h"
#include "platform/common/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

// weakly_canonical leaves a link that leads nowhere in place, as if it were an
// ordinary missing name; any link still in the resolved path is such a one.
bool holdsDanglingLink(const fs::path& resolved) {
    fs::path prefix;
    for (const fs::path& part : resolved) {
        prefix /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(prefix, error))) {
            return true;
        }
    }
    return false;
}

// Not normalised first: "link/.." is where the link leads, then up, as the
// system will see it when the file is written.
fs::path resolved(const fs::path& path, bool& ok) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(absolutePath(path), error);
    ok = !error && !holdsDanglingLink(result);
    return result.lexically_normal();
}

// A write that the root allows, told as the engine's outcome.
template <class Write>
engine::FileResult confinedWrite(bool insideRoot, const Write& write) {
    if (!insideRoot) {
        return engine::FileResult::outsideRoot;
    }
    std::error_code error;
    write(error);
    return error ? engine::FileResult::failed : engine::FileResult::done;
}

}  // namespace

bool resolvesInsideRoot(const fs::path& root, const fs::path& file) {
    bool rootOk = false;
    bool fileOk = false;
    const fs::path resolvedRoot = resolved(root, rootOk);
    const fs::path resolvedFile = resolved(file, fileOk);
    if (!rootOk || !fileOk) {
        return false;
    }
    const fs::path relative = resolvedFile.lexically_relative(resolvedRoot);
    return !relative.empty() && *relative.begin() != "..";
}

RootedStorage::RootedStorage(fs::path root, std::string_view appFolder)
    : root_(absolutePath(root).lexically_normal()), dataFolder_(root_ / "Android" / "data" / fs::path(appFolder) / "files") {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
}

bool RootedStorage::exists(const fs::path& file) const {
    std::error_code error;
    return fs::exists(file, error);
}

engine::FileResult RootedStorage::remove(const fs::path& file) {
    if (!insideRoot(file)) {
        return engine::FileResult::outsideRoot;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return engine::FileResult::done;
    }
    if (error) {
        return engine::FileResult::failed;
    }
    // An empty or odd name must never take a folder with it.
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) {
        return engine::FileResult::notAFile;
    }
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? engine::FileResult::done : engine::FileResult::failed;
}

engine::FileResult RootedStorage::createFolders(const fs::path& folder) {
    return confinedWrite(insideRoot(folder), [&](std::error_code& error) { fs::create_directories(folder, error); });
}

engine::FileResult RootedStorage::copyFile(const fs::path& from, const fs::path& to) {
    if (!insideRoot(to)) {
        return engine::FileResult::outsideRoot;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) {
        return engine::FileResult::alreadyExists;
    }
    // Whole or not at all: a broken copy would pass for the picture and block
    // its name.
    const engine::BoundedRead picture = engine::readBoundedFile(from, engine::kPictureFileLimit);
    if (!picture.read()) {
        return engine::FileResult::failed;
    }
    if (writeAtomically(to, picture.text, Placement::KeepExisting)) {
        return fs::exists(fs::symlink_status(to, error)) ? engine::FileResult::alreadyExists : engine::FileResult::failed;
    }
    return engine::FileResult::done;
}

}  // namespace platform
