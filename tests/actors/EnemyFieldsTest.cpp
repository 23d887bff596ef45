/*
 * Checks the enemies' field lists on live objects that EnemyScene spawns from their templates and
 * attaches to a spawner. The expected names are joined from shared groups per kind, and
 * listedNames() collects the actual ones through describe(). A second test writes to the float
 * fields by name and reads them back the same way, so the lookup by name is exercised as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "EnemyScene.h"

namespace {

using enemytest::EnemyScene;

// The names under which scenes, templates and --watch reach each kind's
// fields. The kinds build their lists from shared state structs, so a kind
// that forgets one, lists one twice or gains another kind's field shows here.
struct KindFields {
    // Has to be 1 to 4; EnemyScene::spawn() throws for other values.
    int kind;
    std::vector<std::string> names;
};

void PrintTo(const KindFields& c, std::ostream* out) { *out << "kind " << c.kind; }

const std::vector<std::string> kEveryKind = {
    "SPEED_X", "SPEED_Y", "V_MOVE", "SCRIPT_MAIN_GAME", "boolIsActive", "boolIsDead", "floatX", "floatY", "floatZ",
    "floatTargetX", "floatTargetY", "floatHP", "floatScale", "floatResize"};
const std::vector<std::string> kDash = {"floatDashSpeed"};
const std::vector<std::string> kGun = {"PREFAB_BULLET_ENEMY_3D", "floatTimeOfBullet"};
const std::vector<std::string> kWeave = {"boolIsRepeatOpposite", "floatRepeat", "floatRepeatSpeed",
                                         "floatRepeatTarget"};

// Keeps duplicates, so a name found in two groups would be expected twice.
std::vector<std::string> joined(std::initializer_list<const std::vector<std::string>*> parts) {
    std::vector<std::string> names;
    for (const std::vector<std::string>* part : parts) {
        names.insert(names.end(), part->begin(), part->end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> listedNames(const engine::Component& enemy) {
    engine::Fields fields;
    // describe() is not const because it hands out writable pointers; this function uses only the
    // names, so the enemy stays unchanged.
    const_cast<engine::Component&>(enemy).describe(fields);
    std::vector<std::string> names;
    for (const engine::Field& field : fields.fields()) {
        names.emplace_back(field.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class EnemyFields : public testing::TestWithParam<KindFields> {};

TEST_P(EnemyFields, EachKindListsExactlyTheFieldsOfItsKinds) {
    EnemyScene scene;
    const engine::Component& enemy = scene.spawn(GetParam().kind, enemytest::SpawnSpec{});
    EXPECT_EQ(listedNames(enemy), GetParam().names);
}

// Two names bound to one member would let a scene value land in the wrong
// field; every float name must reach a place of its own.
TEST_P(EnemyFields, EveryFloatNameReachesItsOwnValue) {
    EnemyScene scene;
    engine::Component& enemy = scene.spawn(GetParam().kind, enemytest::SpawnSpec{});
    engine::Fields fields;
    enemy.describe(fields);
    // Names are kept instead of pointers, so each access below looks the field up again; fieldOf()
    // throws if the name does not lead to a float.
    std::vector<std::string> floatNames;
    for (const engine::Field& field : fields.fields()) {
        if (std::holds_alternative<float*>(field.target)) {
            floatNames.emplace_back(field.name);
        }
    }
    // The scene is not stepped between writing and reading, so no Update can change the values.
    // With a shared member the last write wins, and the earlier name reads back a number that is
    // too high.
    for (std::size_t i = 0; i < floatNames.size(); ++i) {
        enemytest::fieldOf<float>(enemy, floatNames[i]) = 1000.0f + static_cast<float>(i);
    }
    for (std::size_t i = 0; i < floatNames.size(); ++i) {
        EXPECT_EQ(enemytest::floatField(enemy, floatNames[i]), 1000.0f + static_cast<float>(i)) << floatNames[i];
    }
}

// Kind 3 is the one without kDash: it expects 14 + 2 + 4 = 20 names, against 21 for kind 4.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyFields,
                         testing::Values(KindFields{1, joined({&kEveryKind, &kDash})},
                                         KindFields{2, joined({&kEveryKind, &kDash, &kGun})},
                                         KindFields{3, joined({&kEveryKind, &kGun, &kWeave})},
                                         KindFields{4, joined({&kEveryKind, &kDash, &kGun, &kWeave})}),
                         [](const testing::TestParamInfo<KindFields>& info) {
                             // The kind number keeps the generated test names unique, which
                             // GoogleTest requires.
                             return "Kind" + std::to_string(info.param.kind);
                         });

}  // namespace
