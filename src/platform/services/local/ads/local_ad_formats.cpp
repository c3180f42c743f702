/*
 * Simulates the ad formats of the mediation: calls are noted in the journal, and OutsideWorld
 * decides when and whether they succeed. Load and Create both lead to Fetch, which keeps the
 * loaded ad in _ad. Full-screen ads take it out again on Show, so one load serves one showing,
 * while banners keep it and let UpdateScreen match the screen to the last Show or Hide. Both put
 * their ad on screen through Open.
 */
#include "platform/services/local/ads/local_ad_formats.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/device.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {
namespace {

constexpr int kNoNetworkCode = 1, kNoFillCode = 2, kNotReadyCode = 3, kDisplayCode = 4;
/// US dollars that each showing claims to have earned, so that revenue reports have something to carry.
constexpr double kNominalRevenue = 0.01;

/// In fractions of the screen from its bottom left.
Engine::Vec2 AnchorOf(BannerPosition position) {
    // The order must follow the declaration of BannerPosition, whose value is the index:
    // BottomCenter is 7 and gives {0.5, 0}. A value past the end makes at() throw.
    static const std::array<Engine::Vec2, 9> anchors{
        {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
    return anchors.at(static_cast<size_t>(position));
}

// The ad is copied but the event is held by reference, so the event must still exist when the
// answer runs.
void RaiseNextFrame(const Engine::Event<const MaxAdInfo&>& event, const MaxAdInfo& ad) {
    OutsideWorld::AnswerAfter(0, [&event, ad] { event(ad); });
}

} // namespace

template <class TFormat>
void LocalAds<TFormat>::SetLocalExtraParameter(const std::string& adUnitId, std::string_view key,
                                               const IMaxAds::LocalExtra& value) {
    // Stays empty when the variant holds neither a bid nor an error.
    std::string text;
    if (const auto* bid = std::get_if<AdBid>(&value)) text = bid->SlotId;
    if (const auto* error = std::get_if<AdError>(&value)) text = error->Message;
    Note("setLocalExtraParameter", adUnitId, {{"key", std::string(key)}, {"value", text}});
}

template <class TFormat>
void LocalAds<TFormat>::Note(std::string_view call, const std::string& adUnitId, Journal::Fields arguments) {
    arguments.insert(arguments.begin(), {{"format", _format}, {"ad_unit", adUnitId}});
    _journal.Call(call, arguments);
}

template <class TFormat>
void LocalAds<TFormat>::Fetch(const std::string& adUnitId) {
    // Connection and scenario are looked at when the answer comes, not when the load is asked for.
    // Being offline takes precedence over a scripted failure, and either failure leaves an earlier
    // _ad in place.
    OutsideWorld::AnswerLater("ad_load", [this, adUnitId] {
        if (!Device::IsOnline()) return this->LoadFailed({kNoNetworkCode, "No network"});
        if (!OutsideWorld::Failure("ad_load").empty()) return this->LoadFailed({kNoFillCode, "No fill"});
        const MaxAdInfo ad{.AdUnitId = adUnitId,
                           .AdFormat = _format,
                           .NetworkName = "Local",
                           .NetworkPlacement = _screen,
                           .Placement = {},
                           .CreativeId = fmt::format("local-{}", ++_served),
                           .Revenue = kNominalRevenue};
        _ad = ad;
        // Runs before Loaded, so a wanted banner is already open when listeners hear of it. They
        // get the local copy because a listener that calls Show at once may empty _ad.
        OnLoaded();
        this->Loaded(ad);
    });
}

template <class TFormat>
Engine::Ref<AdPlaceholder> LocalAds<TFormat>::Open(const MaxAdInfo& ad) {
    const Engine::Ref<AdPlaceholder> placeholder = AdPlaceholder::Open(_screen);
    placeholder->Clicked.Subscribe(this, [this, ad] { RaiseNextFrame(this->Clicked, ad); });
    return placeholder;
}

// The member templates are defined in this file, so the two formats in use are instantiated here
// for other files to link against.
template class LocalAds<IMaxFullScreenAds>;
template class LocalAds<IMaxBanners>;

void LocalFullScreenAds::Load(const std::string& adUnitId) {
    Note("load", adUnitId);
    Fetch(adUnitId);
}

void LocalFullScreenAds::Show(const std::string& adUnitId, const std::string& placement) {
    Note("show", adUnitId, {{"placement", placement}});
    // Must be asked before the next line empties _ad. The ad is used up even if the display then
    // fails, and without one the failure carries only the placement.
    const bool isReady = IsReady(adUnitId);
    MaxAdInfo ad = std::exchange(_ad, {}).value_or(MaxAdInfo{});
    ad.Placement = placement;
    OutsideWorld::AnswerLater("ad_display", [this, ad, isReady] {
        if (!isReady) return DisplayFailed({kNotReadyCode, "No ad is loaded"}, ad);
        if (!OutsideWorld::Failure("ad_display").empty()) return DisplayFailed({kDisplayCode, "Display failed"}, ad);
        Display(ad);
    });
}

void LocalFullScreenAds::Display(const MaxAdInfo& ad) {
    const Engine::Ref<AdPlaceholder> placeholder = Open(ad);
    placeholder->Closed.Subscribe(this, [this, ad] { RaiseNextFrame(Hidden, ad); });
    // Closing before the countdown ends earns no reward. Without a scripted delay the reward is
    // queued when the countdown ends, ahead of Hidden; with one it follows the close.
    placeholder->Watched.Subscribe(this, [this, ad, placeholder] {
        if (!OutsideWorld::Failure("ad_reward").empty()) return;
        if (!OutsideWorld::Scenario().Delays.contains("ad_reward")) return RaiseNextFrame(RewardReceived, ad);
        // A late reward's delay counts from the close.
        placeholder->Closed.Subscribe(
            this, [this, ad] { OutsideWorld::AnswerLater("ad_reward", [this, ad] { RewardReceived(ad); }); });
    });
    Displayed(ad);
    RevenuePaid(ad);
}

void LocalBanners::Create(const std::string& adUnitId, BannerPosition position) {
    Note("create", adUnitId, {{"position", Engine::EnumName(position)}});
    _position = position;
    Fetch(adUnitId);
}

void LocalBanners::Show(const std::string& adUnitId) {
    Note("show", adUnitId);
    _isWanted = true;
    UpdateScreen();
}

void LocalBanners::Hide(const std::string& adUnitId) {
    Note("hide", adUnitId);
    _isWanted = false;
    UpdateScreen();
}

void LocalBanners::SetPlacement(const std::string& adUnitId, const std::string& placement) {
    Note("setPlacement", adUnitId, {{"placement", placement}});
    _placement = placement;
}

void LocalBanners::SetBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    Note("setBackgroundColor", adUnitId);
    _background = color;
}

void LocalBanners::OnLoaded() {
    // Lets the new ad report revenue when it next opens. Hiding and showing the same ad does not
    // report it again.
    _isPaid = false;
    UpdateScreen();
}

void LocalBanners::UpdateScreen() {
    if (!_isWanted && _placeholder) std::exchange(_placeholder, {})->Close();
    // Show may come before or after the load finishes; whichever is later gets past this line and
    // opens the banner.
    if (!_isWanted || !_ad || _placeholder) return;

    // Set before Open, which copies the ad for its click events. A later SetPlacement therefore
    // counts from the next opening.
    _ad->Placement = _placement;
    _placeholder = Open(*_ad);
    const auto background = _placeholder->Owner().GetInChildren<Engine::Image>();
    background->SetColor(_background);
    background->Owner().Get<Engine::RectTransform>()->SetAnchors({AnchorOf(_position), AnchorOf(_position)});
    if (!std::exchange(_isPaid, true)) RaiseNextFrame(RevenuePaid, *_ad);
}

} // namespace Platform::Services
