// Counted ownership of the engine's objects. GL thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Base of everything held by a Handle. Create one with make<T>(), never on the stack.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int useCount() const { return m_count; }

private:
    template <class T>
    friend class Handle;
    template <class T>
    friend class Weak;

    void retain() const { ++m_count; }
    void release() const;
    std::shared_ptr<const bool> aliveFlag() const;

    // Starts at one, so that a constructor may hand out handles to its own object; make() adopts that count.
    mutable int m_count = 1;
    mutable std::shared_ptr<bool> m_alive;
};

// Owns its object. T may be incomplete wherever a handle is only copied, tested or destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : Handle(object, object) {}
    Handle(const Handle& other) : Handle(other.m_pointer, other.m_object) {}
    Handle(Handle&& other) noexcept { swap(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}
    ~Handle() {
        if (m_object) m_object->release();
    }
    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    template <class... Args>
    static Handle create(Args&&... args) {
        Handle handle;
        handle.m_object = handle.m_pointer = new T(std::forward<Args>(args)...);
        return handle;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    // The same object as a U, or null when it is of another class.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(m_pointer);
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.m_pointer == b.m_pointer; }
    friend bool operator!=(const Handle& a, const Handle& b) { return a.m_pointer != b.m_pointer; }

private:
    Handle(T* pointer, const Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object) m_object->retain();
    }
    void swap(Handle& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

template <class T, class... Args>
Handle<T> make(Args&&... args) {
    return Handle<T>::create(std::forward<Args>(args)...);
}

// Knows an object without keeping it alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_pointer(object), m_alive(object ? object->aliveFlag() : nullptr) {}
    Weak(const Handle<T>& handle) : Weak(handle.get()) {}

    // Null once the object is gone.
    T* get() const { return m_alive && *m_alive ? m_pointer : nullptr; }
    Handle<T> lock() const { return get(); }

private:
    T* m_pointer = nullptr;
    std::shared_ptr<const bool> m_alive;
};

// A callback for later that runs `body` only if `object` still exists, and keeps the object alive meanwhile.
template <class T, class Body>
auto whileAlive(T* object, Body body) {
    return [weak = Weak<T>(object), body = std::move(body)](auto&&... args) {
        if (const Handle<T> alive = weak.lock()) body(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
