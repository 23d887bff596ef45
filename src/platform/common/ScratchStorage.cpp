/*
 * Forwards storage calls to a RootedStorage set on a temporary folder that is created at
 * construction and deleted at destruction. When the folder cannot be made, folder_ stays empty and
 * storage_ unset. Both path getters then return an empty path, queries answer false and changes
 * return outsideRoot.
 */
#include "platform/common/ScratchStorage.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace platform {

namespace {

std::filesystem::path freshFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards holds
    // the real path.
    std::string name = (temporary / "gapwing-watch-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        return {};
    }
    return name;
}

}  // namespace

ScratchStorage::ScratchStorage() : folder_(freshFolder()) {
    if (!folder_.empty()) {
        storage_.emplace(folder_);
    }
}

ScratchStorage::~ScratchStorage() {
    if (!folder_.empty()) {
        std::error_code ignored;  // a folder left behind harms nothing of the player's
        // The error_code overload reports a file system failure through its argument; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::filesystem::path ScratchStorage::storageRoot() const { return storage_ ? storage_->storageRoot() : folder_; }

std::filesystem::path ScratchStorage::persistentDataPath() const {
    return storage_ ? storage_->persistentDataPath() : folder_;
}

bool ScratchStorage::insideRoot(const std::filesystem::path& file) const {
    return storage_ && storage_->insideRoot(file);
}

bool ScratchStorage::exists(const std::filesystem::path& file) const { return storage_ && storage_->exists(file); }

engine::FileResult ScratchStorage::remove(const std::filesystem::path& file) {
    return storage_ ? storage_->remove(file) : engine::FileResult::outsideRoot;
}

engine::FileResult ScratchStorage::createFolders(const std::filesystem::path& folder) {
    return storage_ ? storage_->createFolders(folder) : engine::FileResult::outsideRoot;
}

engine::FileResult ScratchStorage::copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return storage_ ? storage_->copyFile(from, to) : engine::FileResult::outsideRoot;
}

}  // namespace platform
