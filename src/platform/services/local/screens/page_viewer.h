#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/services/embedded_web_view.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Platform::Services {

/// The local web view. It has no browser in it: it shows the bundled pages, which are paragraphs between blank lines
/// with "# " before the title and "## " before a heading, and offers to hand a web link to the system's browser.
class PageViewer final : public Engine::Component, public IEmbeddedWebView {
public:
    static void Describe(Engine::Table<PageViewer> table);

    void ShowToolbar(const Toolbar& style) override;
    void SetZoomEnabled(bool isEnabled) override;
    void SetFrame(const Engine::Rect& pixels) override;
    void Load(const std::string& url) override;
    void Show() override;

private:
    struct Block {
        Engine::Ref<Engine::Label> Label;
        float FontSize; ///< Before the zoom.
    };

    void Close();
    void Zoom(float step);
    void OpenInBrowser() const;

    void ShowPage(std::string_view text);
    void AddBlock(std::string text);
    void Fail(int statusCode, const std::string& message);

    Engine::Ref<Engine::RectTransform> frame;
    Engine::Ref<Engine::Image> toolbar;
    Engine::Ref<Engine::Label> doneLabel;
    Engine::Ref<Engine::SceneObject> zoomButtons, page, browserButton;
    Engine::Ref<Engine::Label> title, heading, paragraph; ///< Copied for each block of that kind.
    Engine::Vec2 zoomRange{1};
    std::string webPage, errorPage; ///< "{0}" is the link, and the reason.

    std::string _url;
    std::vector<Block> _blocks;
    float _zoom = 1;
};

} // namespace Platform::Services
