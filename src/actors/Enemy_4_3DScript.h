#pragma once

#include "actors/EnemyKindScript.h"

namespace game {

/// Enemy kind 4: flies straight to its target, dashes at 3.5 times its speed
/// past the centre line, weaves to one side of its path and back, and fires
/// aimed shots from 64 units ahead of itself. Worth 20 when shot down.
class Enemy_4_3DScript final : public enemy::EnemyKindScript<"Enemy_4_3DScript"> {};

}  // namespace game
