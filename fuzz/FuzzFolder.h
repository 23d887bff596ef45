#pragma once

// A private folder for the harnesses that read files: scenes/ and templates/
// beside each other, with the shipped templates and base scenes copied in so
// that a fuzzed scene can name them. Made once per process and removed at exit, in memory
// where it can be: rewriting a file on an ext4 disk waits for its flush,
// which made the file harnesses ten times slower.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace fuzzing {

class FuzzFolder {
public:
    FuzzFolder() {
        std::error_code ignored;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "gapwing-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        std::filesystem::create_directories(scenes());
        std::filesystem::copy(std::filesystem::path(GAPWING_DATA_DIR) / "templates", templates());
        std::filesystem::copy(std::filesystem::path(GAPWING_DATA_DIR) / "scenes" / "bases", scenes() / "bases");
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    std::filesystem::path scenes() const { return root_ / "scenes"; }
    std::filesystem::path templates() const { return root_ / "templates"; }

    static void write(const std::filesystem::path& file, std::string_view bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path root_;
};

}  // namespace fuzzing
