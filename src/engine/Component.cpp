/*
 * Passes world lookups and real changes of the enabled flag to the owning object.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_->refreshLive();
}

}  // namespace engine
