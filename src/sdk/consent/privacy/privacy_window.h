#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Engine {
class Canvas;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine

namespace CorvunaSDK {

class IPrivacyPolicyService;
struct PrivacyPolicyTexts;

/// One arrangement of the privacy window. Its own rectangle is the room that the popup has.
class PrivacyWindowView final : public Engine::Component {
public:
    static void Describe(Engine::Table<PrivacyWindowView> table);

    void Fill(const PrivacyPolicyTexts& texts, const std::string& description, Engine::Shared<Engine::Sprite> icon);
    void UpdateSize();

    Engine::Button& AcceptButton() const { return *_acceptButton; }
    Engine::Button& PrivacyLinkButton() const { return *_privacyLinkButton; }
    Engine::Button& TermsLinkButton() const { return *_termsLinkButton; }

private:
    Engine::Ref<Engine::Button> _acceptButton, _privacyLinkButton, _termsLinkButton;
    Engine::Ref<Engine::RectTransform> _popupRect;
    Engine::Ref<Engine::Label> _headerText, _descriptionText, _privacyLinkText, _termsLinkText, _acceptButtonText;
    Engine::Ref<Engine::Image> _iconSource;
    float _widthRelativeToScreen = 1, _heightRelativeToScreen = 1;
    int _maxWidth = 0, _maxHeight = 0; ///< 0 or less is no limit.
};

/// The root of the privacy window. Its lengths are 160ths of an inch, which makes a phone about 400 wide.
class PrivacyPolicyController final : public Engine::Component {
public:
    static void Describe(Engine::Table<PrivacyPolicyController> table);

private:
    void OnCreate() override;
    void OnFirstRun() override { UpdateLayout(); }

    const std::string& ChooseDescription(const PrivacyPolicyTexts& texts) const;
    void Listen(const PrivacyWindowView& view);
    void UpdateLayout();
    void Accept();

    Engine::Ref<Engine::RectTransform> _safeAreaRect;
    Engine::Ref<Engine::Canvas> _canvasScaler;
    int _landscapeStartWidth = 481;
    Engine::Ref<PrivacyWindowView> _portraitWindow, _landscapeWindow;
    Engine::Shared<Engine::Sprite> _defaultIcon;

    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
};

} // namespace CorvunaSDK
