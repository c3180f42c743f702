#pragma once

#include "engine/core/event.h"

namespace CorvunaSDK {

/// What an `IWebPresenter` also is when its pages cover the game; cast the presenter to find out.
class IWebView {
public:
    virtual ~IWebView() = default;

    Engine::Event<> OnShowed;
    Engine::Event<> OnClosed;
};

} // namespace CorvunaSDK
