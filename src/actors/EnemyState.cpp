#include "actors/EnemyState.h"

#include "flow/MainGameScript.h"

namespace game::enemy {

void FlightState::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("V_MOVE", V_MOVE);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsDead", boolIsDead);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
    fields.add("floatTargetX", floatTargetX);
    fields.add("floatTargetY", floatTargetY);
    fields.add("floatHP", floatHP);
    fields.add("floatScale", floatScale);
    fields.add("floatResize", floatResize);
}

void GunState::describe(engine::Fields& fields) {
    fields.add("PREFAB_BULLET_ENEMY_3D", PREFAB_BULLET_ENEMY_3D);
    fields.add("floatTimeOfBullet", floatTimeOfBullet);
}

void WeaveState::describe(engine::Fields& fields) {
    fields.add("boolIsRepeatOpposite", boolIsRepeatOpposite);
    fields.add("floatRepeat", floatRepeat);
    fields.add("floatRepeatSpeed", floatRepeatSpeed);
    fields.add("floatRepeatTarget", floatRepeatTarget);
}

}  // namespace game::enemy
