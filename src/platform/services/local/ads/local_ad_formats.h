#pragma once

#include <optional>

#include "platform/services/applovin_max.h"
#include "platform/services/local/ads/ad_placeholder.h"
#include "platform/services/local/journal.h"

namespace Platform::Services {

/// What the formats of the local ad network share. Each serves one ad unit at a time.
template <class TFormat>
class LocalAds : public TFormat, public Engine::Object {
public:
    /// `screen` is the template that stands for an ad of this format.
    LocalAds(Journal& journal, std::string format, std::string screen)
        : _journal(journal), _format(std::move(format)), _screen(std::move(screen)) {}

    void SetLocalExtraParameter(const std::string& adUnitId, std::string_view key,
                                const IMaxAds::LocalExtra& value) override;

protected:
    void Note(std::string_view call, const std::string& adUnitId, Journal::Fields arguments = {});
    /// Ends, in a later frame, in `LoadFailed`, or with `_ad` set in `OnLoaded` and `Loaded`.
    void Fetch(const std::string& adUnitId);
    virtual void OnLoaded() {}
    /// Puts `ad` on screen, and reports its clicks.
    Engine::Ref<AdPlaceholder> Open(const MaxAdInfo& ad);

    std::optional<MaxAdInfo> _ad;

private:
    Journal& _journal;
    std::string _format, _screen;
    int _served = 0;
};

class LocalFullScreenAds final : public LocalAds<IMaxFullScreenAds> {
public:
    using LocalAds::LocalAds;

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override { return _ad && _ad->AdUnitId == adUnitId; }
    void Show(const std::string& adUnitId, const std::string& placement) override;

private:
    void Display(const MaxAdInfo& ad);
};

class LocalBanners final : public LocalAds<IMaxBanners> {
public:
    using LocalAds::LocalAds;

    void Create(const std::string& adUnitId, BannerPosition position) override;
    void Show(const std::string& adUnitId) override;
    void Hide(const std::string& adUnitId) override;
    void SetPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBackgroundColor(const std::string& adUnitId, Engine::Color color) override;

private:
    void OnLoaded() override;
    void UpdateScreen();

    BannerPosition _position = BannerPosition::BottomCenter;
    std::string _placement;
    Engine::Color _background{0};
    bool _isWanted = false;
    bool _isPaid = false;
    Engine::Ref<AdPlaceholder> _placeholder;
};

} // namespace Platform::Services
