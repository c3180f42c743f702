/*
 * Shows the privacy window in one of two layouts. The controller fills a portrait and a landscape
 * view with the same content when it is created, and UpdateLayout picks one by the width of the
 * safe area each time the orientation or screen size changes. The link buttons go straight to the
 * policy service. Accepting only stores the answer there; the window does not close itself, since
 * the service removes it once it sees the acceptance.
 */
#include "sdk/consent/privacy/privacy_window.h"

#include "engine/assets/table.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "sdk/consent/privacy/privacy_policy_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/screen_services.h"
#include "sdk/core/settings/settings.h"

namespace CorvunaSDK {

using namespace Engine;

namespace {

// The density at which the canvas scale is 1; a screen of 320 dpi gets a scale of 2.
constexpr float kUnitsPerInch = 160;

// A limit of 0 or less means no limit. With room 400 and share 0.9 the result is 360, or 300 under
// a limit of 300. Truncating keeps the size in whole units.
float FitLength(float room, float share, int limit) {
    return std::trunc(limit > 0 ? std::min(room * share, static_cast<float>(limit)) : room * share);
}

// Turns the insets into fractions of the screen. On 1000 by 2000 with 50 at the bottom and 100 at
// the top, the anchors run from (0, 0.025) to (1, 0.95). The lower bound of 1 avoids a division by
// zero while the screen has no size.
Anchors SafeAnchors() {
    const Insets insets = Corvuna::ServiceLocator().Resolve<ScreenUtility>()->GetScreenInsets();
    const Vec2 screen = glm::max(Screen::Size(), 1);
    return {Vec2(insets.Left, insets.Bottom) / screen, 1.0f - Vec2(insets.Right, insets.Top) / screen};
}

} // namespace

// The parts marked as required are used without a test by Fill, UpdateSize and the controller; the
// size values are plain fields.
void PrivacyWindowView::Describe(Table<PrivacyWindowView> table) {
    table.Required<&PrivacyWindowView::_acceptButton>("_acceptButton");
    table.Required<&PrivacyWindowView::_privacyLinkButton>("_privacyLinkButton");
    table.Required<&PrivacyWindowView::_termsLinkButton>("_termsLinkButton");
    table.Required<&PrivacyWindowView::_popupRect>("_popupRect");
    table.Required<&PrivacyWindowView::_headerText>("_headerText");
    table.Required<&PrivacyWindowView::_descriptionText>("_descriptionText");
    table.Required<&PrivacyWindowView::_privacyLinkText>("_privacyLinkText");
    table.Required<&PrivacyWindowView::_termsLinkText>("_termsLinkText");
    table.Required<&PrivacyWindowView::_acceptButtonText>("_acceptButtonText");
    table.Required<&PrivacyWindowView::_iconSource>("_iconSource");
    table.Field<&PrivacyWindowView::_widthRelativeToScreen>("_widthRelativeToScreen");
    table.Field<&PrivacyWindowView::_heightRelativeToScreen>("_heightRelativeToScreen");
    table.Field<&PrivacyWindowView::_maxWidth>("_maxWidth");
    table.Field<&PrivacyWindowView::_maxHeight>("_maxHeight");
}

// The description comes separately because the texts hold several and the controller chooses one.
void PrivacyWindowView::Fill(const PrivacyPolicyTexts& texts, const std::string& description, Shared<Sprite> icon) {
    _headerText->SetText(texts.Header);
    _descriptionText->SetText(description);
    _privacyLinkText->SetText(texts.PrivacyPolicyLinkText);
    _termsLinkText->SetText(texts.TermsOfUseLinkText);
    _acceptButtonText->SetText(texts.AcceptButton);
    _iconSource->SetSprite(std::move(icon));
}

// Measures the view's own rectangle, so the canvas scale and the safe area have to be set first.
void PrivacyWindowView::UpdateSize() {
    const Vec2 room = Owner().Get<RectTransform>()->Size();
    _popupRect->SetSize(
        {FitLength(room.x, _widthRelativeToScreen, _maxWidth), FitLength(room.y, _heightRelativeToScreen, _maxHeight)});
}

void PrivacyPolicyController::Describe(Table<PrivacyPolicyController> table) {
    table.Required<&PrivacyPolicyController::_safeAreaRect>("_safeAreaRect");
    table.Required<&PrivacyPolicyController::_canvasScaler>("_canvasScaler");
    table.Field<&PrivacyPolicyController::_landscapeStartWidth>("_landscapeStartWidth");
    table.Required<&PrivacyPolicyController::_portraitWindow>("_portraitWindow");
    table.Required<&PrivacyPolicyController::_landscapeWindow>("_landscapeWindow");
    table.Required<&PrivacyPolicyController::_defaultIcon>("_defaultIcon");
}

void PrivacyPolicyController::OnCreate() {
    const IServiceLocator& locator = Corvuna::ServiceLocator();
    _privacyPolicyService = locator.Resolve<IPrivacyPolicyService>();

    const auto screen = locator.Resolve<IScreenOrientationService>();
    // The event's argument is dropped because the layout reads the current screen values itself.
    screen->OnOrientationChanged.Subscribe(this, [this](ScreenOrientation) { UpdateLayout(); });
    screen->OnScreenSizeChanged.Subscribe(this, [this](Vec2i) { UpdateLayout(); });

    const auto bound = locator.Resolve<PrivacyPolicyTexts>();
    // A copy taken once: texts changed after the window has been created do not reach it. With
    // nothing bound, the default wording is used.
    const PrivacyPolicyTexts texts = bound ? *bound : PrivacyPolicyTexts();
    const Shared<Sprite> appIcon = Corvuna::Settings()->AppIconTexture;
    // Both views are prepared, hidden or not, because a rotation can swap them at any time.
    for (const Ref<PrivacyWindowView>& view : {_portraitWindow, _landscapeWindow}) {
        view->Fill(texts, ChooseDescription(texts), appIcon ? appIcon : _defaultIcon);
        Listen(*view);
    }
}

// A player who accepted the policy before the consent form applied gets the transitional text; one
// who has accepted nothing gets the full TCF text. The result refers into the texts passed in, so
// they must outlive its use.
const std::string& PrivacyPolicyController::ChooseDescription(const PrivacyPolicyTexts& texts) const {
    if (!_privacyPolicyService->IsTcfGdprNeeded()) return texts.DefaultDescription;
    return _privacyPolicyService->IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
}

void PrivacyPolicyController::Listen(const PrivacyWindowView& view) {
    view.AcceptButton().Clicked().Subscribe(this, &PrivacyPolicyController::Accept);
    view.PrivacyLinkButton().Clicked().Subscribe(this, [this] { _privacyPolicyService->OpenPrivacyPolicyLink(); });
    view.TermsLinkButton().Clicked().Subscribe(this, [this] { _privacyPolicyService->OpenTermsOfUseLink(); });
}

// The order matters: the scale sets the canvas units, the anchors then set the safe area's size in
// those units, and only after that can the width be compared and the popup measured.
void PrivacyPolicyController::UpdateLayout() {
    // On a desktop the density follows the size of the window.
    _canvasScaler->SetConstantScale(Screen::Dpi() / kUnitsPerInch);
    _safeAreaRect->SetAnchors(SafeAnchors());

    // The width is in scaled units, not pixels: 1080 pixels at 480 dpi have a scale of 3 and count
    // as 360. A width equal to the threshold is already wide.
    const bool isWide = _safeAreaRect->Size().x >= static_cast<float>(_landscapeStartWidth);
    _portraitWindow->Owner().SetActive(!isWide);
    _landscapeWindow->Owner().SetActive(isWide);
    (isWide ? _landscapeWindow : _portraitWindow)->UpdateSize();
}

// The second acceptance is stored only if the consent form applies now. Otherwise its key stays
// unset, and the player is asked again should the form apply in a later run.
void PrivacyPolicyController::Accept() {
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (_privacyPolicyService->IsTcfGdprNeeded()) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

} // namespace CorvunaSDK
