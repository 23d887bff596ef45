#include "engine/Handle.h"

namespace engine {

Object::~Object() {
    if (registry_ != nullptr) {
        registry_->remove(*this);
    }
}

Registry::~Registry() {
    for (Slot& slot : slots_) {
        if (slot.object != nullptr) {
            slot.object->registry_ = nullptr;
        }
    }
}

void Registry::add(Object& object) {
    assert(object.registry_ == nullptr && "object registered twice");
    std::uint32_t index = 0;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    } else {
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].object = &object;
    object.registry_ = this;
    object.slot_ = index;
    object.generation_ = slots_[index].generation;
}

void Registry::remove(Object& object) {
    if (object.registry_ != this) {
        return;
    }
    Slot& slot = slots_[object.slot_];
    slot.object = nullptr;
    ++slot.generation;
    free_.push_back(object.slot_);
    object.registry_ = nullptr;
}

Object* Registry::find(std::uint32_t slot, std::uint32_t generation) const {
    if (slot == 0 || slot >= slots_.size()) {
        return nullptr;
    }
    const Slot& entry = slots_[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

RefBase::RefBase(const Object* object) {
    if (object != nullptr && object->registry_ != nullptr) {
        registry_ = object->registry_;
        slot_ = object->slot_;
        generation_ = object->generation_;
    }
}

}  // namespace engine
