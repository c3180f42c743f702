#pragma once

#include "foundation/prelude.h"
#include "sdk/ads/corvuna_advertising.h"

namespace Game {

/// For a screen that needs the banner's place: hides the banner each time it is switched on.
class BannerHider : public Component {
    void OnEnable() override { CorvunaSDK::CorvunaAdvertising::HideBanner(); }
};

} // namespace Game
