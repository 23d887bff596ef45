/*
 * Builds the JSON value of one trace frame from the world as it stands at the call.
 */
#include "sim/SimTrace.h"

#include "engine/GameObject.h"

namespace sim {

Json traceLine(const engine::World& world, std::int64_t frame) {
    Json objects = Json::array();
    for (const auto& object : world.objects()) {
        // Objects waiting to be destroyed can still be in the list, so they are left out here.
        if (!object->activeInHierarchy() || object->isDestroyPending() ||
            (!object->meshRenderer && !object->collider)) {
            continue;
        }
        objects.push_back(Json{{"name", object->name()},
                               {"tag", object->tag()},
                               {"position", jsonVec3(object->worldPosition())}});
    }
    return Json{{"frame", frame}, {"scene", world.activeSceneName()}, {"objects", std::move(objects)}};
}

}  // namespace sim
