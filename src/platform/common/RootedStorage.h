#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Services.h"

namespace platform {

/// True when `file` resolves inside `root`: both are made absolute and
/// lexically normalised, symbolic links along the existing part of the path
/// are followed, and a link that leads nowhere counts as outside (writing
/// through it could create a file anywhere). The root itself is inside.
bool resolvesInsideRoot(const std::filesystem::path& root, const std::filesystem::path& file);

/// The engine's storage on a real file system: a folder that mirrors a phone's
/// shared storage, with the application's persistent data folder at
/// root/Android/data/<app>/files, four levels below the root.
class RootedStorage final : public engine::Storage {
public:
    /// `root` is made absolute; the data folder is created when missing (a
    /// failure shows later as failed writes, never here).
    explicit RootedStorage(std::filesystem::path root, std::string_view appFolder = "gapwing");

    std::filesystem::path storageRoot() const override { return root_; }
    std::filesystem::path persistentDataPath() const override { return dataFolder_; }
    bool insideRoot(const std::filesystem::path& file) const override { return resolvesInsideRoot(root_, file); }
    bool exists(const std::filesystem::path& file) const override;
    engine::FileResult remove(const std::filesystem::path& file) override;
    engine::FileResult createFolders(const std::filesystem::path& folder) override;
    engine::FileResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
};

}  // namespace platform
