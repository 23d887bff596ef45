#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace internal {
class SlotTable;
}

/// Anything a weak handle can point at: game objects and components.
/// The registry knows it from construction to destruction.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Where the registry keeps this object, and which of that slot's tenants
    /// it is: together they name it among everything its world ever held.
    std::uint32_t registrySlot() const { return slot_; }
    std::uint32_t registryGeneration() const { return generation_; }

protected:
    Object() = default;

private:
    friend class Registry;
    friend class RefBase;
    internal::SlotTable* table_ = nullptr;  // kept alive by the registry while it is set
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The untyped part of a weak handle. A zero-filled handle is the null handle.
/// A handle shares its world's slot table, so it stays safe to read after the
/// world is gone: it then reads as empty.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);

    Object* getObject() const;
    void reset() { *this = RefBase(); }
    void assign(const Object* object) { *this = RefBase(object); }
    bool operator==(const RefBase& other) const {
        return table_ == other.table_ && slot_ == other.slot_ && generation_ == other.generation_;
    }

private:
    std::shared_ptr<const internal::SlotTable> table_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A weak, typed handle. Reads as empty once its target is destroyed, or its
/// world is; never dangles. "Is the reference set?" is `if (ref)`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* object) : RefBase(object) {}  // NOLINT: a pointer converts, nullptr gives the null handle
    /// Only a handle to a class derived from T converts; anything else would
    /// hand out a T* to an object that is not one.
    template <class U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT: converts like the pointers do

    T* get() const { return static_cast<T*>(getObject()); }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
};

/// The world's register of objects behind the weak handles. When it goes, it
/// empties every slot, so handles that outlive it find nothing.
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    void add(Object& object);

private:
    std::shared_ptr<internal::SlotTable> table_;
};

namespace internal {

/// Slot index plus a generation that grows every time the slot is emptied,
/// so a stale handle finds nothing. Shared by a registry and its handles.
class SlotTable : public std::enable_shared_from_this<SlotTable> {
public:
    void add(Object& object, std::uint32_t& slot, std::uint32_t& generation);
    void remove(std::uint32_t slot);
    /// Empties every slot for good: the registry is going.
    void close();
    Object* find(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= slots_.size()) {
            return nullptr;
        }
        const Slot& entry = slots_[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> free_;
    friend class engine::Registry;
};

}  // namespace internal

inline Object* RefBase::getObject() const { return table_ == nullptr ? nullptr : table_->find(slot_, generation_); }

}  // namespace engine
