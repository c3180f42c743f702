#pragma once

#include <string>

#include "sdk/core/settings/settings_block.h"

namespace CorvunaSDK {

/// The wording of the privacy window; a new one holds the SDK's own.
struct PrivacyPolicyTexts {
    static void Describe(Engine::Table<PrivacyPolicyTexts> table);

    PrivacyPolicyTexts();

    /// A blank text logs an error and is stored anyway, except the last, which falls back on `tcfDescription`.
    void FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                   std::string defaultToTcfDescription);
    void FillTexts(const PrivacyPolicyTexts& other);

    std::string Header;
    std::string DefaultDescription;
    /// Where the consent form will follow.
    std::string TcfDescription;
    /// The same for a player who accepted the policy before the form applied.
    std::string DefaultToTcfDescription;
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;
};

} // namespace CorvunaSDK
