#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

class Registry;

/// Anything a weak handle can point at: game objects and components.
/// The registry knows it from construction to destruction.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    Object() = default;

private:
    friend class Registry;
    friend class RefBase;
    Registry* registry_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Slot table behind the weak handles: a slot index plus a generation that
/// grows every time the slot is emptied, so a stale handle finds nothing.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    void add(Object& object);
    void remove(Object& object);
    Object* find(std::uint32_t slot, std::uint32_t generation) const;

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> free_;
};

/// The untyped part of a weak handle. A zero-filled handle is the null handle.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);

    Object* getObject() const {
        return registry_ == nullptr ? nullptr : registry_->find(slot_, generation_);
    }
    void reset() { *this = RefBase(); }
    void assign(const Object* object) { *this = RefBase(object); }
    bool operator==(const RefBase& other) const {
        return registry_ == other.registry_ && slot_ == other.slot_ && generation_ == other.generation_;
    }

private:
    Registry* registry_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A weak, typed handle. Reads as empty once its target is destroyed; never
/// dangles. "Is the reference set?" is `if (ref)`.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* object) : RefBase(object) {}  // NOLINT: a pointer converts, nullptr gives the null handle
    template <class U>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}

    T* get() const { return static_cast<T*>(getObject()); }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "dereferencing an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine
