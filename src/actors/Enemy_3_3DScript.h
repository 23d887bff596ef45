#pragma once

#include "actors/EnemyKindScript.h"

namespace game {

/// Enemy kind 3: never dashes, weaves to one side of its path and back, and
/// fires aimed shots from 64 units ahead of itself. Worth 15 when shot down.
class Enemy_3_3DScript final : public enemy::EnemyKindScript<"Enemy_3_3DScript"> {};

}  // namespace game
