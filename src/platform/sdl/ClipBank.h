#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace desktop {

/// The output format the mixer was opened with.
struct MixFormat {
    int frequency = 44100;
    std::uint16_t format = 0;  // an SDL audio format
    int channels = 2;
};

/// Each clip of the assets synthesised and converted to the mixer's format
/// once, on first use, and kept as a mixer chunk for the bank's life.
class ClipBank {
public:
    explicit ClipBank(MixFormat format) : format_(format) {}
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;
    ~ClipBank();

    /// The chunk of that clip, or nullptr for a clip without samples.
    Mix_Chunk* get(std::string_view name);

private:
    struct Entry {
        std::vector<std::uint8_t> pcm;  // the chunk's samples; the chunk only points at them
        Mix_Chunk* chunk = nullptr;
    };
    std::unique_ptr<Entry> convert(std::string_view name) const;

    MixFormat format_;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> clips_;
};

}  // namespace desktop
