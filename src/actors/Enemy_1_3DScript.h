#pragma once

#include "actors/EnemyKindScript.h"

namespace game {

/// Enemy kind 1: flies straight to its target, dashes at 3.5 times its speed
/// past the quarter line, never shoots. Worth 5 when shot down.
class Enemy_1_3DScript final : public enemy::EnemyKindScript<"Enemy_1_3DScript"> {};

}  // namespace game
