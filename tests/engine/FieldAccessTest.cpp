/*
 * Checks access to a component's fields by name, through the list its describe method fills. Reads
 * must match both name and type, and they reach the component's own members. Reference fields are
 * set through one call that reports by its result whether the field took the value.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/FieldAccess.h"

namespace enginetest {
namespace {

TEST(FieldAccess, AFieldIsFoundOnlyByItsNameAndItsType) {
    Probe probe;
    probe.speed = 2.5f;
    probe.count = 7;
    const engine::FieldAccess fields(probe);
    ASSERT_NE(fields.find<float>("speed"), nullptr);
    EXPECT_EQ(fields.find<float>("speed"), &probe.speed) << "the component's own value, not a copy";
    EXPECT_EQ(fields.get("count", 0), 7);
    EXPECT_EQ(fields.find<int>("speed"), nullptr) << "another type reads as missing";
    EXPECT_EQ(fields.find<float>("Speed"), nullptr) << "names are exact";
    // Without a fallback a missing field gives nullopt; with one, as below, it gives the fallback.
    EXPECT_EQ(fields.get<bool>("nothing"), std::nullopt);
    EXPECT_EQ(fields.get("nothing", -1.0f), -1.0f);
    EXPECT_NE(fields.field("material"), nullptr);
}

TEST(FieldAccess, ReferenceFieldsTakeObjectsAndComponentsAndOthersRefuse) {
    DataFolder data;
    headless::PlatformConfig config;
    config.scenesDir = data.scenes();
    config.templatesDir = data.templates();
    // No component is registered, because the probes are added in code and not named by a scene
    // file.
    headless::Platform platform(config);
    engine::GameObject& holder = platform.world().createObject("Holder");
    Probe& probe = holder.addComponent<Probe>();
    engine::GameObject& other = platform.world().createObject("Other");
    Probe& peer = other.addComponent<Probe>();

    const engine::FieldAccess fields(probe);
    EXPECT_TRUE(fields.setRef("target", &other));
    EXPECT_EQ(probe.target.get(), &other);
    EXPECT_TRUE(fields.setRef("peer", &peer));
    EXPECT_EQ(probe.peer.get(), &peer);
    // Null is a valid value that clears the reference, not a refusal.
    EXPECT_TRUE(fields.setRef("target", nullptr));
    EXPECT_EQ(probe.target.get(), nullptr);
    EXPECT_FALSE(fields.setRef("speed", &other)) << "not a reference";
    EXPECT_FALSE(fields.setRef("nothing", &other));
}

}  // namespace
}  // namespace enginetest
