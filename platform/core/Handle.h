#pragma once
// Generation-checked references. Parents own their children and the engine owns the roots; everything else holds a
// Handle, which reads as empty once its target is destroyed. Using an empty handle throws; it is never undefined.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace korvel {

/// Thrown when an empty handle is used or an index is out of range.
class BadHandle : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Base of everything a handle can point at. Main thread only. The slot table grows and never shrinks, so a stale
/// handle compares its generation with a slot that still exists.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False from the moment the object is destroyed, although its memory lives until the end of the frame.
    [[nodiscard]] bool alive() const noexcept;
    [[nodiscard]] std::uint32_t slot() const noexcept { return m_slot; }
    [[nodiscard]] std::uint32_t generation() const noexcept { return m_generation; }

    /// Whether the slot still holds this generation.
    static bool alive(std::uint32_t slot, std::uint32_t generation) noexcept;

protected:
    /// Makes every handle to this object read as empty. Idempotent.
    void retire() noexcept;

private:
    std::uint32_t m_slot;
    std::uint32_t m_generation;
};

/// A weak reference to any Tracked object: the owner of a routine, a delayed call, a subscription or a callback.
/// A default Owner is never alive, so work without a real owner never runs.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked& target) noexcept : m_slot(target.slot()), m_generation(target.generation()) {} // NOLINT
    [[nodiscard]] bool alive() const noexcept { return m_generation != 0 && Tracked::alive(m_slot, m_generation); }
    bool operator==(const Owner&) const = default;

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// The one way to keep a reference to a scene object or component beyond the current call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* target) noexcept // NOLINT
        : m_target(target), m_slot(target ? target->slot() : 0), m_generation(target ? target->generation() : 0) {}
    Handle(T& target) noexcept : Handle(&target) {} // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
    noexcept // NOLINT
        : m_target(other.m_target), m_slot(other.m_slot), m_generation(other.m_generation) {}

    [[nodiscard]] bool valid() const noexcept { return m_target && Tracked::alive(m_slot, m_generation); }
    explicit operator bool() const noexcept { return valid(); }

    /// The target, or nullptr when it is gone.
    [[nodiscard]] T* tryGet() const noexcept { return valid() ? m_target : nullptr; }
    /// The target; throws BadHandle when it is gone.
    [[nodiscard]] T& get() const {
        if (!valid()) throw BadHandle(std::string("empty handle used: ") + typeid(T).name());
        return *m_target;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

    /// Weak-reference form, for callbacks.
    [[nodiscard]] Owner owner() const noexcept { return valid() ? Owner(*m_target) : Owner(); }

    void reset() noexcept { *this = Handle(); }

    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return tryGet() == other.tryGet();
    }
    bool operator==(std::nullptr_t) const noexcept { return !valid(); }

private:
    template <class U>
    friend class Handle;
    T* m_target = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace korvel
