// A run is fixed by its seed and its input: the same seed played twice gives
// the same positions of every object in every one of 2000 frames, and
// another seed gives other walls.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace {

using scenario::ScenarioRun;

/// FNV-1a, fed with bytes.
class RunHash {
public:
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // flip the upper bits of the hash as well.
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            value_ = (value_ ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
        }
    }
    // Hashes the bits of the number, so there is no tolerance: a difference in the last bit, or 0
    // against -0, changes the result.
    void add(float number) { add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

enum class Pilot { Autopilot, PressPattern };

struct DeterminismCase {
    const char* scene;
    Pilot pilot;
    int preset;  // 0: the stored defaults
};

void PrintTo(const DeterminismCase& params, std::ostream* out) {
    *out << params.scene << (params.pilot == Pilot::Autopilot ? " with the autopilot" : " with a press pattern")
         << ", preset " << params.preset;
}

/// The hash of every object's name and local position after each frame.
std::uint64_t playAndHash(const DeterminismCase& params, std::uint64_t seed) {
    constexpr int kFrames = 2000;
    ScenarioRun run(seed);
    if (params.preset > 0) {
        // The preset and the pilot are set up before the scene loads, so they apply from its first
        // frame.
        run.storeCustom(scenario::levelPreset(params.preset));
    }
    if (params.pilot == Pilot::Autopilot) {
        run.useAutopilot({});
    }
    run.load(params.scene);
    RunHash hash;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (params.pilot == Pilot::PressPattern) {
            // Input depends on the frame number alone, so it repeats exactly. Frames 1 to 14 are
            // held and 15 to 36 released; from then on each cycle of 37 holds 15 frames, such as
            // 37 to 51.
            run.hold(frame % 37 < 15);
        }
        run.step();
        // The scene name goes in every frame, so a scene change in a different frame alters the
        // hash too.
        hash.add(run.world().activeSceneName());
        // Objects are hashed in the order the world lists them, so a changed creation order counts
        // as a different run even with equal positions.
        for (const auto& object : run.world().objects()) {
            hash.add(object->name());
            const glm::vec3 at = object->transform().localPosition;
            hash.add(at.x);
            hash.add(at.y);
            hash.add(at.z);
        }
    }
    return hash.value();
}

class SameSeedSameRun : public testing::TestWithParam<DeterminismCase> {};

TEST_P(SameSeedSameRun, TwoThousandFramesHashAlike) {
    const std::uint64_t first = playAndHash(GetParam(), 42);
    EXPECT_EQ(playAndHash(GetParam(), 42), first);
    // Guards the check above: a hash that ignored the run, or a seed without effect, would pass
    // the equality but fail here.
    EXPECT_NE(playAndHash(GetParam(), 43), first) << "the seed should move the walls";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SameSeedSameRun,
    testing::Values(DeterminismCase{"Stage1", Pilot::Autopilot, 0}, DeterminismCase{"Stage1", Pilot::PressPattern, 0},
                    DeterminismCase{"Stage3", Pilot::Autopilot, 0}, DeterminismCase{"Stage", Pilot::Autopilot, 4},
                    DeterminismCase{"Intro", Pilot::Autopilot, 0}),
    [](const testing::TestParamInfo<DeterminismCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores. Stage1 occurs
        // twice with preset 0, so the pilot has to be part of the name.
        return std::string(info.param.scene) + (info.param.pilot == Pilot::Autopilot ? "_Autopilot" : "_Presses") +
               "_Preset" + std::to_string(info.param.preset);
    });

}  // namespace
