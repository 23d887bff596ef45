// gapwing_asset_preview FOLDER: writes contact sheets of the sprites and
// meshes (sprites.png, meshes.png) and a WAV file of each clip into FOLDER,
// so that a person can look at and listen to what the game generates.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include <glm/glm.hpp>

#include "PngFile.h"
#include "assets/Assets.h"

namespace {

// An RGB picture, three bytes a pixel, rows from the top down without padding. It starts out
// black.
struct Sheet {
    int width;
    int height;
    std::vector<std::uint8_t> rgb;

    Sheet(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}

    // Points at the red byte of a pixel and does not check the range, so callers must clip first.
    std::uint8_t* at(int x, int y) { return &rgb[static_cast<std::size_t>(y * width + x) * 3]; }

    bool writePng(const std::filesystem::path& file) const { return tools::writePngFile(file, width, height, 3, rgb); }
};

// A checkerboard half light, half dark, so translucency and outlines show.
void paintBackground(Sheet& sheet) {
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Squares are 16 pixels wide: at (20, 5) the sum is 1 + 0, which is odd, so the light
            // half gets 200 there.
            const bool check = ((x / 16) + (y / 16)) % 2 == 0;
            const bool lightHalf = x < sheet.width / 2;
            const std::uint8_t value = lightHalf ? (check ? 230 : 200) : (check ? 40 : 70);
            std::fill_n(sheet.at(x, y), 3, value);
        }
    }
}

// Blends an RGBA picture with unmultiplied alpha over the opaque sheet. It clips at the right and
// bottom only, so left and top must not be negative. With alpha 128, a source of 200 over 40 gives
// 120.
void blit(Sheet& sheet, const assets::ImageData& image, int left, int top) {
    for (int y = 0; y < image.height && top + y < sheet.height; ++y) {
        for (int x = 0; x < image.width && left + x < sheet.width; ++x) {
            const std::uint8_t* source = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
            std::uint8_t* target = sheet.at(left + x, top + y);
            const float alpha = source[3] / 255.0f;
            for (int c = 0; c < 3; ++c) {
                target[c] = static_cast<std::uint8_t>(source[c] * alpha + target[c] * (1.0f - alpha));
            }
        }
    }
}

bool writeContactSheet(const std::filesystem::path& file) {
    // Every sprite twice: over the light half and over the dark half. Button
    // sized sprites sit in a grid, wider ones one to a line below it.
    constexpr int cell = 136;
    constexpr int columns = 4;
    std::vector<assets::ImageData> small;
    std::vector<assets::ImageData> wide;
    for (const auto& name : assets::spriteNames()) {
        assets::ImageData image = assets::makeSprite(name);
        (image.width > cell ? wide : small).push_back(std::move(image));
    }
    // Rounds up to whole rows: five small sprites need (5 + 3) / 4 = 2 rows, or 272 pixels.
    const int gridHeight = cell * static_cast<int>((small.size() + columns - 1) / columns);
    int height = gridHeight;
    for (const auto& image : wide) {
        // The 8 pixel gap must match the step in the drawing loop below, or the last wide sprites
        // would be cut off at the bottom.
        height += image.height + 8;
    }
    // Twice the grid's width, so that the sheet's middle, where the background turns dark, is also
    // where the second copies start.
    Sheet sheet(cell * columns * 2, height);
    paintBackground(sheet);
    for (std::size_t slot = 0; slot < small.size(); ++slot) {
        const int left = static_cast<int>(slot % columns) * cell + 4;
        const int top = static_cast<int>(slot / columns) * cell + 4;
        blit(sheet, small[slot], left, top);
        blit(sheet, small[slot], sheet.width / 2 + left, top);
    }
    int top = gridHeight;
    for (const auto& image : wide) {
        blit(sheet, image, 4, top);
        blit(sheet, image, sheet.width / 2 + 4, top);
        top += image.height + 8;
    }
    return sheet.writePng(file);
}

// A flat-shaded orthographic z-buffer render of a mesh, lit from the upper left.
void renderMesh(Sheet& sheet, const assets::MeshData& mesh, int left, int top, int size, const glm::mat3& view) {
    // Larger z is nearer the viewer, so the buffer starts far behind any sensible mesh. It covers
    // just this tile and is indexed without left and top.
    std::vector<float> depth(static_cast<std::size_t>(size * size), -1e30f);
    const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.7f, 0.8f));
    // Maps model space to tile pixels with y turned downwards. The origin lands in the middle and
    // ±0.625 on the edges; in a 160 pixel tile, x = 0.5 gives 0.9 * 160 = 144.
    const auto project = [&](std::uint32_t i) {
        const glm::vec3 p = view * glm::vec3(mesh.positions[i * 3], mesh.positions[i * 3 + 1], mesh.positions[i * 3 + 2]);
        return glm::vec3((p.x * 0.8f + 0.5f) * size, (0.5f - p.y * 0.8f) * size, p.z);
    };
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = project(mesh.indices[t]);
        const glm::vec3 b = project(mesh.indices[t + 1]);
        const glm::vec3 c = project(mesh.indices[t + 2]);
        // The normal of the triangle's first corner stands for the whole face, which makes the
        // shading flat.
        const std::uint32_t k = mesh.indices[t];
        const glm::vec3 normal = view * glm::vec3(mesh.normals[k * 3], mesh.normals[k * 3 + 1], mesh.normals[k * 3 + 2]);
        // Twice the signed area. Corners that run counter-clockwise on screen give a negative
        // value: (0, 10), (10, 10), (0, 0) gives -100. Skipping zero as well keeps the divisions
        // by area below from dividing by zero.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area >= 0.0f) continue;  // facing away (screen y is flipped)
        // Faces turned from the light keep a quarter of their colour, so their shape still shows.
        const float shadeLevel = 0.25f + 0.75f * std::max(0.0f, glm::dot(normal, light));
        // The bounding box is clamped to the tile, so a mesh that is too large is cut off instead
        // of running into its neighbour or past the depth buffer.
        const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
        const int x1 = std::min(size - 1, static_cast<int>(std::max({a.x, b.x, c.x})) + 1);
        const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
        const int y1 = std::min(size - 1, static_cast<int>(std::max({a.y, b.y, c.y})) + 1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                // Barycentric weights of the pixel's centre. The edge terms are negative inside,
                // like area, so the quotients are positive there and one negative weight means
                // outside.
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& stored = depth[static_cast<std::size_t>(y * size + x)];
                // On equal depth the triangle drawn first stays.
                if (z <= stored) continue;
                stored = z;
                std::uint8_t* target = sheet.at(left + x, top + y);
                target[0] = static_cast<std::uint8_t>(255 * shadeLevel);
                target[1] = static_cast<std::uint8_t>(200 * shadeLevel);
                target[2] = static_cast<std::uint8_t>(120 * shadeLevel);
            }
        }
    }
}

bool writeMeshSheet(const std::filesystem::path& file) {
    // Each mesh from the front (as the game's camera sees it) and from above
    // and to the side.
    const auto& names = assets::meshNames();
    constexpr int cell = 160;
    // One column per mesh, with the front view in the upper row and the turned view in the lower.
    Sheet sheet(cell * static_cast<int>(names.size()), cell * 2);
    std::fill(sheet.rgb.begin(), sheet.rgb.end(), 50);
    const float yaw = 0.7f;
    const float pitch = 0.5f;
    // GLM takes matrices column by column. This one turns about the y axis, swinging the front to
    // the right.
    const glm::mat3 turn = glm::mat3(glm::vec3(std::cos(yaw), 0, -std::sin(yaw)), glm::vec3(0, 1, 0),
                                     glm::vec3(std::sin(yaw), 0, std::cos(yaw)));
    // Leans the top towards the viewer, which shows the mesh from above. In tilt * turn the turn
    // is applied first. Both are pure rotations, so renderMesh can use the same matrix for
    // normals.
    const glm::mat3 tilt = glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, std::cos(pitch), std::sin(pitch)),
                                     glm::vec3(0, -std::sin(pitch), std::cos(pitch)));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const assets::MeshData mesh = assets::makeMesh(names[i]);
        renderMesh(sheet, mesh, static_cast<int>(i) * cell, 0, cell, glm::mat3(1.0f));
        renderMesh(sheet, mesh, static_cast<int>(i) * cell, cell, cell, tilt * turn);
    }
    return sheet.writePng(file);
}

// Writes a mono, 16-bit PCM WAV file: a 44 byte header, then the samples.
bool writeWave(const std::filesystem::path& path, const assets::SoundData& clip) {
    std::ofstream out(path, std::ios::binary);
    // Numbers go out in the host's byte order, while RIFF is little-endian, so this relies on a
    // little-endian host.
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 more header bytes and the samples. A clip of 100 samples
    // has 200 data bytes, so 236 is written and the file is 244 bytes long.
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second, followed by bytes per sample frame and bits per sample; the three must
    // agree with each other.
    put32(static_cast<std::uint32_t>(clip.sampleRate * 2));
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (const float sample : clip.samples) {
        // Clamping comes first because a louder sample would not fit 16 bits. 1.0 becomes 32767
        // and -1.0 becomes -32767; the last cast only keeps the bit pattern for put16.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767))));
    }
    // Closing before the test flushes the buffer, so a late write error also counts as failure.
    out.close();
    return static_cast<bool>(out);
}

// Stops at the first clip that fails and reports it here, where the name is known; main then only
// sets the exit code.
bool writeClipWaves(const std::filesystem::path& folder) {
    for (const auto& name : assets::clipNames()) {
        if (!writeWave(folder / (name + ".wav"), assets::makeClip(name))) {
            std::cerr << "gapwing_asset_preview: cannot write " << (folder / (name + ".wav")).string() << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: gapwing_asset_preview FOLDER   (writes sprites.png, meshes.png and a WAV per clip)\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error, so the tool can be run again on the same one.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "gapwing_asset_preview: cannot make " << folder.string() << ": " << error.message() << '\n';
        return 1;
    }
    // Both sheet writers share one signature, so one loop can call them and report a failure. Exit
    // code 1 means a failed write, 2 a wrong command line.
    for (const auto& [file, write] : {std::pair{"sprites.png", &writeContactSheet}, std::pair{"meshes.png", &writeMeshSheet}}) {
        if (!write(folder / file)) {
            std::cerr << "gapwing_asset_preview: cannot write " << (folder / file).string() << '\n';
            return 1;
        }
    }
    if (!writeClipWaves(folder)) {
        return 1;
    }
    std::cout << "Asset previews in " << folder.string() << '\n';
    return 0;
}
