#pragma once

// The small platform services of the desktop: what a phone asks its
// operating system for, answered by this machine.

#include <set>
#include <string>

#include "engine/Services.h"
#include "platform/gl/ScreenCapture.h"

namespace desktop {

/// A desktop has no runtime permissions: everything is granted, and a
/// request is remembered only so that it can be seen.
class GrantedPermissions final : public engine::Permissions {
public:
    bool has(std::string_view) const override { return true; }
    void request(std::string_view permission) override { requested_.emplace(permission); }
    const std::set<std::string>& requested() const { return requested_; }

private:
    std::set<std::string> requested_;
};

/// The operating-system description a desktop gives by default: API level
/// 29 (so the share code uses the media store, which files pictures into the
/// pictures folder) and, in brackets, the kernel's name and release.
std::string defaultDesktopDescription();

/// A set operating-system description and the local clock.
class DesktopSystemInfo final : public engine::SystemInfo {
public:
    explicit DesktopSystemInfo(std::string description) : description_(std::move(description)) {}
    std::string operatingSystem() const override { return description_; }
    engine::LocalTime localTime() const override;

private:
    std::string description_;
};

/// The engine's screen capture on the desktop: the host's screenshot reader
/// saves the next frame it draws.
class HostScreenCapture final : public engine::ScreenCapture {
public:
    explicit HostScreenCapture(gl::ScreenCapture& screenshots) : screenshots_(screenshots) {}
    void capture(const std::filesystem::path& file) override { screenshots_.request(file); }

private:
    gl::ScreenCapture& screenshots_;
};

}  // namespace desktop
