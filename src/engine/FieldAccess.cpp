/*
 * Sets reference fields by name without the caller knowing which kind of reference the field
 * holds; other field types are refused.
 */
#include "engine/FieldAccess.h"

#include "engine/GameObject.h"

namespace engine {

bool FieldAccess::setRef(std::string_view name, const Object* target) const {
    const Field* found = field(name);
    if (found == nullptr) {
        return false;
    }
    // Both kinds take the same untyped target, and a null one empties the reference.
    if (const auto* componentRef = std::get_if<ComponentRefField>(&found->target)) {
        componentRef->ref->assign(target);
        return true;
    }
    if (auto* const* objectRef = std::get_if<Ref<GameObject>*>(&found->target)) {
        (*objectRef)->assign(target);
        return true;
    }
    return false;
}

}  // namespace engine
