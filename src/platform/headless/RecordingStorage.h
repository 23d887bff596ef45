#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Services.h"
#include "platform/common/RootedStorage.h"
#include "platform/headless/HeadlessSystem.h"

namespace headless {

/// The headless host's storage: the real folder storage under the run's
/// storage root, keeping every copy it made with the frame it was made in.
class RecordingStorage final : public engine::Storage {
public:
    explicit RecordingStorage(std::filesystem::path root) : storage_(std::move(root)) {}

    std::filesystem::path storageRoot() const override { return storage_.storageRoot(); }
    std::filesystem::path persistentDataPath() const override { return storage_.persistentDataPath(); }
    bool insideRoot(const std::filesystem::path& file) const override { return storage_.insideRoot(file); }
    bool exists(const std::filesystem::path& file) const override { return storage_.exists(file); }
    engine::FileResult remove(const std::filesystem::path& file) override { return storage_.remove(file); }
    engine::FileResult createFolders(const std::filesystem::path& folder) override {
        return storage_.createFolders(folder);
    }
    engine::FileResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;

    void setFrame(std::uint64_t frame) { frame_ = frame; }
    /// The copies made, with their frame and destination.
    const GalleryEvents& copies() const { return copies_; }

private:
    platform::RootedStorage storage_;
    std::uint64_t frame_ = 0;
    GalleryEvents copies_;
};

}  // namespace headless
