// gapwing_page_icons FOLDER: writes the page's PNG app icons into FOLDER
// (icon-192.png, icon-512.png and the maskable icon-maskable-512.png), drawn
// by the game's own asset code. The web build runs it for the page.

#include <iostream>
#include <string>

#include "PngFile.h"
#include "assets/Assets.h"

namespace {

struct Icon {
    const char* file;
    int size;
    bool maskable;
};

constexpr Icon kIcons[] = {
    {"icon-192.png", 192, false},
    {"icon-512.png", 512, false},
    {"icon-maskable-512.png", 512, true},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gapwing_page_icons FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    for (const Icon& icon : kIcons) {
        const assets::ImageData image = assets::makeAppIcon(icon.size, icon.maskable);
        const std::string file = folder + "/" + icon.file;
        if (!tools::writePngFile(file, image.width, image.height, 4, image.rgba)) {
            std::cerr << "gapwing_page_icons: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
