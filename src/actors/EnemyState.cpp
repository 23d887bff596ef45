/*
 * Lists the fields of each shared state struct in one place, so kinds that hold the same struct
 * describe the same names.
 */
#include "actors/EnemyState.h"

#include "flow/MainGameScript.h"

namespace game::enemy {

void FlightState::describe(engine::Fields& fields) {
    // A member left out of this list stays undescribed.
    GAPWING_FIELDS(fields, SPEED_X, SPEED_Y, V_MOVE, SCRIPT_MAIN_GAME, boolIsActive, boolIsDead, floatX, floatY, floatZ,
        floatTargetX, floatTargetY, floatHP, floatScale, floatResize);
}

void GunState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, PREFAB_BULLET_ENEMY_3D, floatTimeOfBullet);
}

void WeaveState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, boolIsRepeatOpposite, floatRepeat, floatRepeatSpeed, floatRepeatTarget);
}

}  // namespace game::enemy
