// The advertising settings file (ads.json in the data folder): any bytes
// give the house units or the file's, and at most one printable line, never
// a throw.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "engine/PrintableText.h"
#include "platform/common/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    const std::filesystem::path dataDir = folder.scenes();
    fuzzing::FuzzFolder::write(dataDir / "ads.json", std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    const engine::AdUnitSettings units = platform::loadAdUnitSettings(
        {.dataDir = dataDir, .environment = {}, .log = [&](const std::string& line) { lines.push_back(line); }});
    if (lines.size() > 1 || (lines.size() == 1 && engine::printable(lines[0]) != lines[0])) {
        std::abort();
    }
    if (lines.size() == 1) {
        // Refused: the house units, whole.
        const engine::AdUnitSettings house = platform::houseAdUnits();
        if (units.bannerUnitId != house.bannerUnitId || units.interstitialUnitId != house.interstitialUnitId ||
            units.testDeviceIds != house.testDeviceIds) {
            std::abort();
        }
    }
    return 0;
}
