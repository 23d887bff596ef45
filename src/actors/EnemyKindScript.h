#pragma once

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyScript.h"
#include "engine/NamedComponent.h"

namespace game::enemy {

/// The component of one enemy kind: an EnemyScript that flies, shoots and
/// scores by the row of kEnemyKinds that names the component.
template <engine::ComponentName Name>
class EnemyKindScript : public engine::NamedComponent<Name, EnemyScript> {
    static_assert(hasKind(Name.view()), "every enemy component has its row in kEnemyKinds");

public:
    static constexpr const EnemyKind& kKind = kindOf(Name.view());
    static constexpr int kKillScore = kKind.killScore;

    const EnemyKind& kind() const final { return kKind; }
};

}  // namespace game::enemy
