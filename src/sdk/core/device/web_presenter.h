#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/device.h"

namespace CorvunaSDK {

/// Shows a web page to the player.
class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
};

/// Leaves the page to the system's browser.
class NativeWebPresenter final : public Engine::Component, public IWebPresenter {
public:
    void Show(const std::string& url) override { Platform::Device::OpenUrl(url); }
};

} // namespace CorvunaSDK
