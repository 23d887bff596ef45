/*
 * Builds the advertising units in layers: house values first, then a JSON file in the data folder,
 * then environment variables, which have the last word. A problem with the file travels back as
 * text, is logged if there is a log, and does not stop the loading.
 */
#include "platform/common/AdSettings.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "engine/PrintableText.h"

namespace platform {

namespace {

constexpr const char* kFileName = "ads.json";

// Empty pieces are dropped: "a,,b," gives "a" and "b", and empty text gives an empty list. Spaces
// stay part of their piece.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Reads the file's keys into `units`; a message when the file is unusable.
std::string readFile(const std::filesystem::path& file, engine::AdUnitSettings& units) {
    const engine::BoundedRead content = engine::readBoundedFile(file, engine::kSmallFileLimit);
    if (content.status == engine::BoundedRead::Status::Missing) {
        return {};  // no file: nothing configured there
    }
    if (!content.read()) {
        return content.problem();
    }
    const engine::JsonParse parsed = engine::parseJsonText(content.text);
    if (!parsed.document) {
        return "cannot be read: " + parsed.problem;
    }
    const nlohmann::json& json = *parsed.document;
    // Keys go into a copy, so the file applies whole or not at all: a good banner unit beside an
    // unknown key changes nothing. Keys the file omits keep their earlier value.
    engine::AdUnitSettings read = units;
    try {
        if (!json.is_object()) {
            return "is not a JSON object";
        }
        for (const auto& [key, value] : json.items()) {
            if (key == "bannerUnitId") {
                read.bannerUnitId = value.get<std::string>();
            } else if (key == "interstitialUnitId") {
                read.interstitialUnitId = value.get<std::string>();
            } else if (key == "testDeviceIds") {
                read.testDeviceIds = value.get<std::vector<std::string>>();
            } else {
                return "has an unknown key " + engine::dumpJsonText(nlohmann::json(key));
            }
        }
    } catch (const nlohmann::json::exception&) {
        // get throws on a value of another type, such as a number for a unit, and the half-filled
        // copy is dropped.
        return "is not valid (expected string units and a list of strings)";
    }
    units = std::move(read);
    return {};
}

}  // namespace

engine::AdUnitSettings houseAdUnits() {
    return engine::AdUnitSettings{"house-banner", "house-interstitial", {"house-test-device-1", "house-test-device-2",
                                                                         "house-test-device-3"}};
}

engine::AdUnitSettings loadAdUnitSettings(const AdSettingsSource& source) {
    engine::AdUnitSettings units = houseAdUnits();
    if (!source.dataDir.empty()) {
        const std::filesystem::path file = source.dataDir / kFileName;
        const std::string problem = readFile(file, units);
        // An empty problem means the file was applied or is absent, and neither is worth a log
        // line.
        if (!problem.empty() && source.log) {
            // Keys and paths may hold any bytes; the line goes to a terminal or into JSON.
            source.log(engine::printable("Advertising settings " + file.string() + " " + problem + "; using the defaults"));
        }
    }
    if (!source.environment) {
        return units;
    }
    // A variable set to nothing counts as unset here, so it cannot blank a unit.
    if (const char* banner = source.environment("GAPWING_AD_BANNER_UNIT"); banner != nullptr && *banner != '\0') {
        units.bannerUnitId = banner;
    }
    if (const char* interstitial = source.environment("GAPWING_AD_INTERSTITIAL_UNIT");
        interstitial != nullptr && *interstitial != '\0') {
        units.interstitialUnitId = interstitial;
    }
    // Here an empty value does count: it clears the list. A filled one replaces the earlier list
    // and adds nothing to it.
    if (const char* devices = source.environment("GAPWING_AD_TEST_DEVICES"); devices != nullptr) {
        units.testDeviceIds = splitCommas(devices);
    }
    return units;
}

}  // namespace platform
