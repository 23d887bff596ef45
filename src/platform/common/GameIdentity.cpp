/*
 * Condenses the files of two folders into one 64-bit hash and pairs it with the version constant.
 * A single running hash passes through every step, so the order of folders, files and bytes all
 * affects the result.
 */
#include "platform/common/GameIdentity.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace platform {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a, continuing from the hash passed in. The cast matters: a negative char would be
// sign-extended and alter the high bits, giving different results where char is signed.
void hashBytes(std::uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    }
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    // Directory iteration has no specified order, so without sorting equal folders could hash
    // differently.
    std::sort(files.begin(), files.end());
    return files;
}

// Each file's name and length go in before its bytes, so that moving bytes
// from one file to the next changes the hash.
void hashFolder(std::uint64_t& hash, const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : filesIn(folder)) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hashBytes(hash, file.filename().generic_string());
        // A three-byte file named "a" feeds in "a", a zero byte, "3", a zero byte, then its
        // contents.
        hashBytes(hash, std::string(1, '\0') + std::to_string(bytes.size()) + '\0');
        hashBytes(hash, bytes);
    }
}

}  // namespace

GameIdentity gameIdentity(const std::filesystem::path& scenesDir, const std::filesystem::path& templatesDir) {
    std::uint64_t hash = kFnvOffset;
    // The labels make a file moved from one folder to the other change the hash.
    hashBytes(hash, "scenes");
    hashFolder(hash, scenesDir);
    hashBytes(hash, "templates");
    hashFolder(hash, templatesDir);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return GameIdentity{kGameVersion, hex};
}

}  // namespace platform
