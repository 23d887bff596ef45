#pragma once

#include <filesystem>

#include "engine/Services.h"

namespace engine {

/// A data folder fixed at creation.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path persistentDataPath() const override { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace engine
