#pragma once

namespace CorvunaSDK {

/// Prepares the Facebook Audience Network, which must happen before a mediation starts.
class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;

    virtual void SetDataProcessingOptions() = 0;
    virtual void Initialize() = 0;
};

class FacebookAdsAdapter final : public IFacebookAdsAdapter {
public:
    void SetDataProcessingOptions() override;
    void Initialize() override;
};

} // namespace CorvunaSDK
