/*
 * Gives objects numbered slots so that weak handles can tell whether their target still exists.
 * Registering copies a slot and generation into the object, a handle copies them from there, and
 * destruction raises the slot's generation.
 */
#include "engine/Handle.h"

namespace engine {

Object::~Object() {
    if (table_ != nullptr) {
        table_->remove(slot_);
    }
}

Registry::Registry() : table_(std::make_shared<internal::SlotTable>()) {}

Registry::~Registry() {
    for (const internal::SlotTable::Slot& slot : table_->slots_) {
        if (slot.object != nullptr) {
            // Objects that outlive the registry must not reach for the table in their destructor.
            slot.object->table_ = nullptr;
        }
    }
    table_->close();
}

void Registry::add(Object& object) {
    assert(object.table_ == nullptr && "object registered twice");
    table_->add(object, object.slot_, object.generation_);
    object.table_ = table_.get();
}

RefBase::RefBase(const Object* object) {
    // An unregistered object yields the null handle.
    if (object != nullptr && object->table_ != nullptr) {
        table_ = object->table_->shared_from_this();
        slot_ = object->slot_;
        generation_ = object->generation_;
    }
}

namespace internal {

void SlotTable::add(Object& object, std::uint32_t& slot, std::uint32_t& generation) {
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slots_[slot].object = &object;
    generation = slots_[slot].generation;
}

void SlotTable::remove(std::uint32_t slot) {
    Slot& entry = slots_[slot];
    entry.object = nullptr;
    // If slot 1 held generation 1, its next object gets generation 2, and old handles no longer
    // match.
    ++entry.generation;
    free_.push_back(slot);
}

void SlotTable::close() {
    // Handles may keep the table itself for a while; its slots go now.
    slots_.clear();
    slots_.shrink_to_fit();
    free_.clear();
    free_.shrink_to_fit();
}

}  // namespace internal

}  // namespace engine
