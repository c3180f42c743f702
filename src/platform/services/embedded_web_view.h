#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class SceneObject;
}

namespace Platform::Services {

/// A web page over the game, which takes all input. It destroys itself when it closes.
class IEmbeddedWebView {
public:
    struct Toolbar {
        Engine::Color Background, ButtonTextColor;
        std::string DoneButtonText;
    };

    virtual ~IEmbeddedWebView() = default;

    /// Asked when the player wants to close the view; false keeps it open.
    std::function<bool()> ShouldClose;
    /// A status code and a message. The view stays open.
    Engine::Event<int, const std::string&> OnLoadingError;

    virtual void ShowToolbar(const Toolbar& toolbar) = 0;
    virtual void SetZoomEnabled(bool isEnabled) = 0;
    /// In screen pixels; it takes effect at once.
    virtual void SetFrame(const Engine::Rect& frame) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;
};

/// A new, hidden view that lives no longer than `host`.
Engine::Ref<IEmbeddedWebView> AddWebView(Engine::SceneObject& host);

} // namespace Platform::Services
