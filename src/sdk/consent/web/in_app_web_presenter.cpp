/*
 * Opens links in a web view inside the game and offers itself as the IWebPresenter. Configure just
 * queues an installer; when the installers are processed and the settings ask for it, the
 * presenter joins the entry object's scene object. From then on Show creates a view and
 * OnViewClosed lets go of it, and the _presenter handle marks a page as open in between.
 */
#include "sdk/consent/web/in_app_web_presenter.h"

#include "engine/scene/scene_object.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/screen_services.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/core_settings.h"

namespace CorvunaSDK {
namespace {

/// The presenter is bound at installation, so the privacy window can use it long before this module's turn.
class WebPresenterModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::WebPresenter; }

    bool IsModuleNeedToBeInstalled(const CoreSettings& coreSettings) const override {
        return coreSettings.UseInAppWebPresenter();
    }

    void InstallModule() override {
        // Corvuna::BindCoreServices binds the native presenter for the opposite setting, so the
        // key is still free here; a second Bind would be refused.
        ServiceLocator().Bind<IWebPresenter>().FromComponent(Corvuna::Instance()->Owner().Add<InAppWebPresenter>());
    }

    Engine::Routine InitializeModule() override { co_return; }
};

} // namespace

void WebPresenterConfiguration::Configure() {
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<WebPresenterModuleInstaller>());
}

void InAppWebPresenter::Show(const std::string& url) {
    // A second link is dropped, not queued, and _url keeps naming the page on screen for the
    // failure log.
    if (_presenter) {
        Corvuna::Logger().LogInfo(fmt::format("Can't open url '{}', cause web view already displayed!", url));
        return;
    }

    _url = url;
    _presenter = Platform::Services::AddWebView(Owner());
    _presenter->ShouldClose = [this] { return OnViewClosed(); };
    _presenter->OnLoadingError.Subscribe(this, &InAppWebPresenter::OnPageLoadFailed);
    _presenter->ShowToolbar(
        {.Background = Engine::kWhite, .ButtonTextColor = Engine::kBlack, .DoneButtonText = "CLOSE"});
    _presenter->SetZoomEnabled(true);
    FitToScreen();
    _presenter->Load(url);
    _presenter->Show();
    OnShowed();
}

void InAppWebPresenter::OnFirstRun() {
    const auto screen = Corvuna::ServiceLocator().Resolve<IScreenOrientationService>();
    screen->OnScreenSizeChanged.Subscribe(this, [this](Engine::Vec2i) { FitToScreen(); });
}

bool InAppWebPresenter::OnViewClosed() {
    // The handle is emptied before the event, so a listener of OnClosed may call Show at once and
    // is not turned away.
    _presenter = {};
    OnClosed();
    return true;
}

void InAppWebPresenter::OnPageLoadFailed(int statusCode, const std::string& errorMessage) const {
    Corvuna::Logger().LogInfo(
        fmt::format("URL '{}' load failed with status '{}', error: '{}'", _url, statusCode, errorMessage));
}

void InAppWebPresenter::FitToScreen() const {
    if (_presenter) _presenter->SetFrame({Engine::Vec2(0), Engine::Vec2(Engine::Screen::Size())});
}

} // namespace CorvunaSDK
