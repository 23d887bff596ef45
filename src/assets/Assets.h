#pragma once

// Everything the game shows and plays is made in code here: no binary asset
// is kept in the repository. Every asset is named by a short string; scenes
// and templates refer to assets by these names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// A triangle mesh centred on the origin, about one unit across, so that a
/// renderer's per-object size gives its size in play-field units.
struct MeshData {
    std::vector<float> positions;     // x, y, z per vertex
    std::vector<float> normals;       // x, y, z per vertex
    std::vector<std::uint32_t> indices;  // three per triangle
};

/// An RGBA image, rows from the top, 8 bits per channel, straight alpha.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Mono float samples in -1..1.
struct SoundData {
    int sampleRate = 44100;
    std::vector<float> samples;
};

/// The names of every mesh, sprite and clip, so a test can walk them all.
const std::vector<std::string>& meshNames();
const std::vector<std::string>& spriteNames();
const std::vector<std::string>& clipNames();

bool hasMesh(std::string_view name);
bool hasSprite(std::string_view name);
bool hasClip(std::string_view name);

/// Builds the mesh of that name; an unknown name gives a unit cube.
MeshData makeMesh(std::string_view name);
/// Draws the sprite of that name; an unknown name gives an empty image.
ImageData makeSprite(std::string_view name);
/// The app icon, `size` pixels square and opaque; a `maskable` one keeps its
/// picture inside the centre circle that a home screen may cut it to.
ImageData makeAppIcon(int size, bool maskable);
/// Synthesises the clip of that name; an unknown name gives no samples.
SoundData makeClip(std::string_view name);
/// The clip's length in seconds without synthesising it (the headless audio
/// clock needs only this); 0 for an unknown name.
double clipSeconds(std::string_view name);

}  // namespace assets
