/*
 * Builds the default wording of the privacy screen and lets a caller replace it. The constructor
 * joins shared passages into three descriptions, so that wording common to them is kept in one
 * place. `FillTexts` then takes a full set of texts, reports blank ones to the SDK's log, and
 * fills in the one text that may be left out.
 */
#include "sdk/core/settings/privacy_policy_texts.h"

#include "engine/assets/table.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {
namespace {

using CommonUtility::IsBlank;

// Starts in lower case and ends with a full stop, because it completes a sentence begun by "Please
// read" or by the review request.
constexpr std::string_view kDocuments =
    "our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
    "information of yours we process, how we process your information, the privacy rights available to you, and "
    "instructions on exercising such privacy rights.";
constexpr std::string_view kAcceptance =
    "By tapping the “Continue” button, you confirm that you acknowledge and accept our Terms of Use and Privacy "
    "Policy.";
// Used in place of the shorter acceptance in both TCF descriptions, since there the button leads
// on to the privacy choices.
constexpr std::string_view kAcceptanceWithChoices =
    "Tap the “Continue” button to select your privacy choices before you start the game. You can change your "
    "selection later in the Privacy Settings section in the game settings menu.\n\n"
    "By tapping the “Continue” button and setting up your privacy choices, you confirm that you acknowledge and "
    "accept our Terms of Use and Privacy Policy.";
// Has no space at the end: the constructor's format string adds the one before the documents.
constexpr std::string_view kReviewRequest =
    "To be consistent with data protection laws in the EU, we are asking you to take a moment to review";

// Reports a blank text but does not replace it: the caller stores what it passed in. `argument`
// only names the culprit in the log.
std::string Checked(std::string text, std::string_view argument) {
    if (IsBlank(text)) Corvuna::Logger().LogError(fmt::format("Invalid text! Argument: {}", argument));
    return text;
}

} // namespace

// These fields are public and their names have no leading underscore, so the strings have none
// either.
void PrivacyPolicyTexts::Describe(Engine::Table<PrivacyPolicyTexts> table) {
    table.Field<&PrivacyPolicyTexts::Header>("Header");
    table.Field<&PrivacyPolicyTexts::DefaultDescription>("DefaultDescription");
    table.Field<&PrivacyPolicyTexts::TcfDescription>("TcfDescription");
    table.Field<&PrivacyPolicyTexts::DefaultToTcfDescription>("DefaultToTcfDescription");
    table.Field<&PrivacyPolicyTexts::PrivacyPolicyLinkText>("PrivacyPolicyLinkText");
    table.Field<&PrivacyPolicyTexts::TermsOfUseLinkText>("TermsOfUseLinkText");
    table.Field<&PrivacyPolicyTexts::AcceptButton>("AcceptButton");
}

// Uses only literals and the constants above, so no text depends on another member being set
// first.
PrivacyPolicyTexts::PrivacyPolicyTexts()
    : Header("Thanks for choosing this game"),
      DefaultDescription(fmt::format("Please read {}\n\n{}", kDocuments, kAcceptance)),
      TcfDescription(fmt::format("Please read {}\n\n{}", kDocuments, kAcceptanceWithChoices)),
      DefaultToTcfDescription(fmt::format("{} {}\n\n{}", kReviewRequest, kDocuments, kAcceptanceWithChoices)),
      PrivacyPolicyLinkText("Privacy Policy"),
      TermsOfUseLinkText("Terms of Use"),
      AcceptButton("Continue") {}

// All seven parameters are strings, so two in the wrong order still compile. Note that
// `defaultToTcfDescription` comes last here, not next to the other descriptions.
void PrivacyPolicyTexts::FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                                   std::string acceptButton, std::string defaultToTcfDescription) {
    Header = Checked(std::move(header), "header");
    DefaultDescription = Checked(std::move(defaultDescription), "defaultDescription");
    TcfDescription = Checked(std::move(tcfDescription), "tcfDescription");
    PrivacyPolicyLinkText = Checked(std::move(privacyPolicyLinkText), "privacyPolicyLinkText");
    TermsOfUseLinkText = Checked(std::move(termsOfUseLinkText), "termsOfUseLinkText");
    AcceptButton = Checked(std::move(acceptButton), "acceptButton");
    // This text is optional: a blank one takes the TCF description and logs no error. It must
    // follow the assignment of `TcfDescription`, or it would pick up the previous text. The
    // parameter is no use here, as it has been moved from.
    if (IsBlank(defaultToTcfDescription)) defaultToTcfDescription = TcfDescription;
    DefaultToTcfDescription = std::move(defaultToTcfDescription);
}

// Copies the texts and passes them through the same checks, so `other` stays unchanged and a blank
// field in it is reported as well.
void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& other) {
    FillTexts(other.Header, other.DefaultDescription, other.TcfDescription, other.PrivacyPolicyLinkText,
              other.TermsOfUseLinkText, other.AcceptButton, other.DefaultToTcfDescription);
}

} // namespace CorvunaSDK
