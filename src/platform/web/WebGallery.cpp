#include "platform/web/WebGallery.h"

#include <system_error>

#include <emscripten.h>

#include "platform/web/WebServices.h"

namespace web {

namespace fs = std::filesystem;

namespace {

// clang-format off
EM_JS(void, jsOfferPicture, (const char* file, const char* name), {
    Module.webHost.gallery.offer(UTF8ToString(file), UTF8ToString(name));
});
// clang-format on

bool isPlainFileName(std::string_view title) {
    return !title.empty() && title != "." && title != ".." && title.find('/') == std::string_view::npos &&
           title.find('\0') == std::string_view::npos;
}

}  // namespace

fs::path WebGallery::freeName(const std::string& title) const {
    const fs::path wanted(title);
    const std::string stem = wanted.stem().string();
    for (int number = 1;; ++number) {
        const fs::path candidate =
            folder_ / (number == 1 ? title : stem + "_" + std::to_string(number) + wanted.extension().string());
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            return candidate;
        }
    }
}

std::string WebGallery::insertImage(const fs::path& file, std::string_view title, std::string_view description) {
    (void)description;  // a file has nowhere to keep it
    std::error_code error;
    if (!isPlainFileName(title) || !fs::is_regular_file(file, error)) {
        return {};
    }
    std::string name(title);
    if (fs::path(name).extension() != ".png") {
        name += ".png";
    }
    fs::create_directories(folder_, error);
    const fs::path target = freeName(name);
    fs::copy_file(file, target, fs::copy_options::none, error);
    if (error) {
        return {};
    }
    persistDataFolder();
    jsOfferPicture(target.c_str(), target.filename().c_str());
    return "file://" + target.string();
}

}  // namespace web
