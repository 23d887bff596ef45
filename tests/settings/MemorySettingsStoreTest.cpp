#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/SettingsStore.h"

namespace settings_test {
namespace {

// The store remembers the entry it last found; every later change of that
// key, of others, and clearing must still show on the next get.
TEST(MemorySettingsStoreTest, RepeatedGetsSeeEveryChange) {
    engine::MemorySettingsStore store;
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 7);

    store.setInt("MICROPHONE", 1);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 1);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 1);

    store.setInt("MICROPHONE", 0);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 0);

    // Keys that share the start of the remembered one, and keys around it.
    store.setInt("MICRO", 2);
    store.setInt("MICROPHONE_", 3);
    store.setInt("A", 4);
    store.setInt("Z", 5);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 0);
    EXPECT_EQ(store.getInt("MICRO", 7), 2);
    EXPECT_EQ(store.getInt("MICROPHONE_", 7), 3);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 0);
    EXPECT_EQ(store.getInt("MICROPHON", 7), 7);
    EXPECT_EQ(store.getInt("", 7), 7);

    store.deleteAll();
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 7);
    EXPECT_EQ(store.getInt("MICRO", 7), 7);
    EXPECT_FALSE(store.hasKey("MICROPHONE"));

    store.setInt("MICROPHONE", 1);
    EXPECT_EQ(store.getInt("MICROPHONE", 7), 1);
    EXPECT_EQ(store.getInt("MICROPHONE"), 1);
    EXPECT_EQ(store.snapshot(), (std::map<std::string, std::int32_t>{{"MICROPHONE", 1}}));
}

}  // namespace
}  // namespace settings_test
