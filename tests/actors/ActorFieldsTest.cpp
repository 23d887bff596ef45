/*
 * Checks the field lists of the spawned actors on components made straight from the registry, with
 * no scene or world around them. One parameterized suite compares each actor's names with an
 * expected list put together from shared groups, and writes through the float entries to prove
 * that they are separate. A second suite looks at the spawner reference of walls and points and
 * checks which component type it accepts. Both go through describe(), so they see what name-based
 * access sees and need no access to private members.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "flow/GameComponents.h"

namespace {

// The names under which scenes, templates and --watch reach the fields of
// the spawned actors. The actors build their lists from shared state
// structs, so one that forgets a struct, lists a name twice or gains another
// kind's field shows here.
using Names = std::vector<std::string>;

// These fourteen names are common to all four enemy types; the three groups below are added per
// type.
const Names kEnemyFlight = {"SPEED_X",      "SPEED_Y", "V_MOVE",     "SCRIPT_MAIN_GAME", "boolIsActive",
                            "boolIsDead",   "floatX",  "floatY",     "floatZ",           "floatTargetX",
                            "floatTargetY", "floatHP", "floatScale", "floatResize"};
const Names kEnemyDash = {"floatDashSpeed"};
const Names kEnemyGun = {"PREFAB_BULLET_ENEMY_3D", "floatTimeOfBullet"};
const Names kEnemyWeave = {"boolIsRepeatOpposite", "floatRepeat", "floatRepeatSpeed", "floatRepeatTarget"};
// Shares boolIsRepeatOpposite and the floatRepeat names with kEnemyWeave, so putting both groups
// into one sorted() call would expect those names twice.
const Names kWallTravel = {
    "SPEED_X",     "SPEED_Y",          "boolIsActive",     "boolIsRepeatOpposite", "boolIsMoveHorizontal",
    "floatX",      "floatY",           "floatZ",           "floatTargetX",         "floatTargetY",
    "floatRepeat", "floatRepeatDelay", "floatRepeatSpeed", "floatRepeatTarget"};
const Names kObstacleOwn = {"SPAWN_X",          "SPAWN_Y",        "SPAWN_Z",           "SCRIPT_OBSTACLE_LOOP_1_3D",
                            "MATERIAL_DEFAULT", "MATERIAL_ALPHA", "boolIsBaseObstacle"};
const Names kPointOwn = {"SCRIPT_OBSTACLE_LOOP_1_3D"};
// Differs from kObstacleOwn only in the name of the spawner reference.
const Names kLaneObstacleOwn = {"SPAWN_X",          "SPAWN_Y",        "SPAWN_Z",           "SCRIPT_OBSTACLE_LOOP_2_3D",
                                "MATERIAL_DEFAULT", "MATERIAL_ALPHA", "boolIsBaseObstacle"};
const Names kLanePointOwn = {"SCRIPT_OBSTACLE_LOOP_2_3D"};

// Joins the groups into one sorted list. Duplicates are kept on purpose: removing them here or in
// the test would hide a name that an actor lists twice.
Names sorted(std::initializer_list<const Names*> parts) {
    Names names;
    for (const Names* part : parts) {
        names.insert(names.end(), part->begin(), part->end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct ActorFields {
    const char* type;
    Names names;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ActorFields; a failure then shows the type name as the parameter.
void PrintTo(const ActorFields& c, std::ostream* out) { *out << c.type; }

class ActorFieldNames : public testing::TestWithParam<ActorFields> {
protected:
    std::unique_ptr<engine::Component> create() const {
        engine::ComponentRegistry registry;
        game::registerGameComponents(registry);
        std::unique_ptr<engine::Component> component = registry.create(GetParam().type);
        if (component == nullptr) {
            // ADD_FAILURE rather than ASSERT, because the fatal macros need a function returning
            // void. The null result is passed on, and the caller's ASSERT_NE ends the test.
            ADD_FAILURE() << GetParam().type << " is not registered";
        }
        return component;
    }
};

TEST_P(ActorFieldNames, ListsExactlyTheFieldsOfItsKind) {
    const std::unique_ptr<engine::Component> component = create();
    ASSERT_NE(component, nullptr);
    engine::Fields fields;
    // describe() only fills the list; the entries point into the component, which therefore has to
    // outlive them.
    component->describe(fields);
    Names names;
    for (const engine::Field& field : fields.fields()) {
        names.emplace_back(field.name);
    }
    // Sorting both sides makes the order of declaration irrelevant, while a missing, extra or
    // repeated name still makes the vectors differ.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, GetParam().names);
}

// Two names bound to one member would let a scene value land in the wrong
// field; every float name must reach a place of its own.
TEST_P(ActorFieldNames, EveryFloatNameReachesItsOwnValue) {
    const std::unique_ptr<engine::Component> component = create();
    ASSERT_NE(component, nullptr);
    engine::Fields fields;
    component->describe(fields);
    std::vector<const engine::Field*> floats;
    for (const engine::Field& field : fields.fields()) {
        if (std::holds_alternative<float*>(field.target)) {
            floats.push_back(&field);
        }
    }
    // All writes come before the first read. If entries 0 and 3 shared a member, the later write
    // would leave 1003 there and entry 0, expecting 1000, would fail. Reading back inside this
    // loop would miss that.
    for (std::size_t i = 0; i < floats.size(); ++i) {
        *std::get<float*>(floats[i]->target) = 1000.0f + static_cast<float>(i);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Exact comparison is fine here, since a float holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(*std::get<float*>(floats[i]->target), 1000.0f + static_cast<float>(i)) << floats[i]->name;
    }
}

// Each row names the groups its type is built from: Enemy_1_3DScript expects 14 + 1 = 15 names,
// Enemy_4_3DScript 14 + 1 + 2 + 4 = 21. The type string also becomes the test name, so it has to
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actors, ActorFieldNames,
    testing::Values(ActorFields{"Enemy_1_3DScript", sorted({&kEnemyFlight, &kEnemyDash})},
                    ActorFields{"Enemy_2_3DScript", sorted({&kEnemyFlight, &kEnemyDash, &kEnemyGun})},
                    ActorFields{"Enemy_3_3DScript", sorted({&kEnemyFlight, &kEnemyGun, &kEnemyWeave})},
                    ActorFields{"Enemy_4_3DScript", sorted({&kEnemyFlight, &kEnemyDash, &kEnemyGun, &kEnemyWeave})},
                    ActorFields{"Obstacle_1_3DScript", sorted({&kWallTravel, &kObstacleOwn})},
                    ActorFields{"Point_1_3DScript", sorted({&kWallTravel, &kPointOwn})},
                    ActorFields{"Obstacle_2_3DScript", sorted({&kWallTravel, &kLaneObstacleOwn})},
                    ActorFields{"Point_2_3DScript", sorted({&kWallTravel, &kLanePointOwn})}),
    [](const testing::TestParamInfo<ActorFields>& info) { return std::string(info.param.type); });

// The spawner reference is what a spawned piece asks every frame; typed as
// the other mode's spawner, a template naming this mode's could not set it.
struct SpawnerReference {
    const char* type;
    const char* field;
    // As a string_view it makes EXPECT_EQ compare the characters, not two pointers.
    std::string_view spawnerType;
};

void PrintTo(const SpawnerReference& c, std::ostream* out) { *out << c.type; }

class WallPieceSpawner : public testing::TestWithParam<SpawnerReference> {};

// Passes only if the field exists under the expected name, is a component reference and names the
// expected type. The fatal checks come in that order because each guards the pointer used next.
TEST_P(WallPieceSpawner, NamesItsOwnModesSpawner) {
    engine::ComponentRegistry registry;
    game::registerGameComponents(registry);
    const std::unique_ptr<engine::Component> component = registry.create(GetParam().type);
    ASSERT_NE(component, nullptr) << GetParam().type << " is not registered";
    engine::Fields fields;
    component->describe(fields);
    const engine::Field* spawner = fields.findField(GetParam().field);
    ASSERT_NE(spawner, nullptr) << GetParam().field;
    // get_if gives null when the field holds another kind of target, so a wrong kind fails the
    // next check instead of throwing.
    const auto* reference = std::get_if<engine::ComponentRefField>(&spawner->target);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->typeName, GetParam().spawnerType);
}

constexpr const char* kSingleLane = "SCRIPT_OBSTACLE_LOOP_1_3D";
constexpr const char* kThreeLane = "SCRIPT_OBSTACLE_LOOP_2_3D";

// A wall and a point for each mode; the digit in the piece, the field and the spawner type has to
// agree within a row.
INSTANTIATE_TEST_SUITE_P(
    WallPieces, WallPieceSpawner,
    testing::Values(SpawnerReference{"Obstacle_1_3DScript", kSingleLane, "ObstacleLoop_1_3DScript"},
                    SpawnerReference{"Point_1_3DScript", kSingleLane, "ObstacleLoop_1_3DScript"},
                    SpawnerReference{"Obstacle_2_3DScript", kThreeLane, "ObstacleLoop_2_3DScript"},
                    SpawnerReference{"Point_2_3DScript", kThreeLane, "ObstacleLoop_2_3DScript"}),
    [](const testing::TestParamInfo<SpawnerReference>& info) { return std::string(info.param.type); });

}  // namespace
