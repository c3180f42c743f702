#pragma once

#include "platform/services/embedded_web_view.h"
#include "sdk/consent/web/web_view.h"
#include "sdk/core/device/web_presenter.h"

namespace CorvunaSDK {

/// Shows one page at a time over the whole screen, under a toolbar that closes it.
class InAppWebPresenter final : public Engine::Component, public IWebPresenter, public IWebView {
public:
    void Show(const std::string& url) override;

private:
    void OnFirstRun() override;
    bool OnViewClosed();
    void OnPageLoadFailed(int statusCode, const std::string& errorMessage) const;
    void FitToScreen() const;

    /// The open view, if there is one, and its link.
    Engine::Ref<Platform::Services::IEmbeddedWebView> _presenter;
    std::string _url;
};

/// A start-up hook for after the first scene: adds the installer of the web presenter module.
struct WebPresenterConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
