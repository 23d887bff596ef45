#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "actors/EnemyCatalogue.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "flow/GameComponents.h"

namespace {

// The names under which scenes, templates and --watch reach the two
// spawners' fields. Both build their lists from the shared state and a few
// fields of their own, so one that drops its own fields, lists a shared one
// twice or points its player reference at the other mode's craft shows here.
using Names = std::vector<std::string>;

// Besides these, a template field for every enemy kind (PREFAB_ENEMY_1_3D, ...).
const Names kSharedBesidesTheKinds = {
    "O_W", "O_H", "E_W", "E_H", "PREFAB_OBSTACLE_3D", "PREFAB_POINT_3D",
    "SCREEN_W", "SCREEN_H", "MIN_RANDOM_O_X", "MAX_RANDOM_O_X", "MIN_RANDOM_O_Y",
    "MAX_RANDOM_O_Y", "O_POS_Z", "MIN_RANDOM_E_X", "MAX_RANDOM_E_X", "MIN_RANDOM_E_Y",
    "MAX_RANDOM_E_Y", "E_POS_Z", "SPEED_X", "SPEED_Y", "OBSTACLE_GAP", "ENEMY_SPAWN_TIME",
    "SCRIPT_MAIN_GAME", "MOVE_HORIZONTAL", "OBSTACLE_REPEAT", "OBSTACLE_REPEAT_SPEED",
    "PATTERN_TYPE", "boolIsActive", "boolIsSpawnObstacle", "intSpawnEnemyTime",
    "intSpawnMode", "intSpawnTarget", "floatPreviousX", "floatPreviousY", "floatSpeedX",
    "floatSpeedY"};

struct SpawnerFields {
    const char* type;
    Names own;
    const char* playerField;
    std::string_view playerType;
};

void PrintTo(const SpawnerFields& c, std::ostream* out) { *out << c.type; }

class SpawnerFieldNames : public testing::TestWithParam<SpawnerFields> {
protected:
    void SetUp() override {
        engine::ComponentRegistry registry;
        game::registerGameComponents(registry);
        component = registry.create(GetParam().type);
        // A fatal failure in SetUp leaves at once and keeps the test body from running, so a null
        // component is never described.
        ASSERT_NE(component, nullptr) << GetParam().type << " is not registered";
        component->describe(fields);
    }

    std::unique_ptr<engine::Component> component;
    engine::Fields fields;
};

TEST_P(SpawnerFieldNames, ListsTheSharedFieldsAndItsOwnOnce) {
    Names expected = kSharedBesidesTheKinds;
    for (const game::enemy::EnemyKind& kind : game::enemy::kEnemyKinds) {
        expected.emplace_back(kind.prefabField);
    }
    expected.insert(expected.end(), GetParam().own.begin(), GetParam().own.end());
    std::sort(expected.begin(), expected.end());
    Names names;
    for (const engine::Field& field : fields.fields()) {
        names.emplace_back(field.name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

TEST_P(SpawnerFieldNames, ItsPlayerReferenceNamesItsOwnModesCraft) {
    const engine::Field* player = fields.findField(GetParam().playerField);
    ASSERT_NE(player, nullptr);
    // get_if gives null when the field holds another kind of target, so a plain value under the
    // right name fails too.
    const auto* reference = std::get_if<engine::ComponentRefField>(&player->target);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->typeName, GetParam().playerType);
}

INSTANTIATE_TEST_SUITE_P(
    Spawners, SpawnerFieldNames,
    testing::Values(SpawnerFields{"ObstacleLoop_1_3DScript", {"SCRIPT_PLAYER_1_3D"}, "SCRIPT_PLAYER_1_3D",
                                  "Player_1_3DScript"},
                    SpawnerFields{"ObstacleLoop_2_3DScript", {"SCRIPT_PLAYER_2_3D", "OBSTACLE_NO_GAP"},
                                  "SCRIPT_PLAYER_2_3D", "Player_2_3DScript"}),
    [](const testing::TestParamInfo<SpawnerFields>& info) { return std::string(info.param.type); });

}  // namespace
