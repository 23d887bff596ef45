#pragma once

#include <filesystem>
#include <optional>

#include "engine/Services.h"
#include "platform/common/RootedStorage.h"

namespace platform {

/// Storage of a world that must keep nothing: a fresh folder of its own
/// under the system's temporary folder (made with mkdtemp, so no other
/// program's folder is ever used), removed with everything in it when the
/// storage goes. A replay being watched shares into it, so the player's
/// storage and data folder stay as they were. Without a temporary folder
/// every write is refused, as outside the root.
class ScratchStorage final : public engine::Storage {
public:
    ScratchStorage();
    ~ScratchStorage() override;
    ScratchStorage(const ScratchStorage&) = delete;
    ScratchStorage& operator=(const ScratchStorage&) = delete;

    std::filesystem::path storageRoot() const override;
    std::filesystem::path persistentDataPath() const override;
    bool insideRoot(const std::filesystem::path& file) const override;
    bool exists(const std::filesystem::path& file) const override;
    engine::FileResult remove(const std::filesystem::path& file) override;
    engine::FileResult createFolders(const std::filesystem::path& folder) override;
    engine::FileResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    std::filesystem::path folder_;  // empty when none could be made
    std::optional<RootedStorage> storage_;
};

}  // namespace platform
