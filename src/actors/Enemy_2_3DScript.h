#pragma once

#include "actors/EnemyKindScript.h"

namespace game {

/// Enemy kind 2: flies straight to its target, dashes at 4 times its speed
/// past the quarter line, and fires aimed shots from its own position.
/// Worth 10 when shot down.
class Enemy_2_3DScript final : public enemy::EnemyKindScript<"Enemy_2_3DScript"> {};

}  // namespace game
