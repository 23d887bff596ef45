#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Services.h"

namespace platform {

/// A gallery that files nothing anywhere: a replay being watched shares as
/// the run did, but the player's pictures stay as they were. Each insert is
/// accepted with an address of its own, so the replay's share goes on as
/// the recorded one did.
class AsideGallery final : public engine::Gallery {
public:
    void scanFile(const std::filesystem::path&) override {}
    std::string insertImage(const std::filesystem::path&, std::string_view, std::string_view) override {
        ++inserts_;
        return "aside://" + std::to_string(inserts_);
    }

    int inserts() const { return inserts_; }

private:
    int inserts_ = 0;
};

}  // namespace platform
