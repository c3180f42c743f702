#include "platform/services/local/screens/page_viewer.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/assets/content_files.h"
#include "engine/assets/table.h"
#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/services/local/outside_world.h"

namespace Platform::Services {

using namespace Engine;

namespace {

constexpr int kNotFound = 404;
constexpr int kUnreachable = 503;

} // namespace

Ref<IEmbeddedWebView> AddWebView(SceneObject& host) {
    return Instantiate(Templates::Load("services/web_view"), {.parent = &host})->Get<IEmbeddedWebView>();
}

void PageViewer::Describe(Table<PageViewer> table) {
    table.Required<&PageViewer::frame>("frame");
    table.Required<&PageViewer::toolbar>("toolbar");
    table.Required<&PageViewer::doneLabel>("doneLabel");
    table.Required<&PageViewer::zoomButtons>("zoomButtons");
    table.Required<&PageViewer::page>("page");
    table.Required<&PageViewer::browserButton>("browserButton");
    table.Required<&PageViewer::title>("title");
    table.Required<&PageViewer::heading>("heading");
    table.Required<&PageViewer::paragraph>("paragraph");
    table.Field<&PageViewer::zoomRange>("zoomRange");
    table.Field<&PageViewer::webPage>("webPage");
    table.Field<&PageViewer::errorPage>("errorPage");
    table.Method<&PageViewer::Close>("Close");
    table.Method<&PageViewer::Zoom>("Zoom");
    table.Method<&PageViewer::OpenInBrowser>("OpenInBrowser");
}

void PageViewer::ShowToolbar(const Toolbar& style) {
    toolbar->Owner().SetActive(true);
    toolbar->SetColor(style.Background);
    doneLabel->SetText(style.DoneButtonText);
    // Inactive labels are coloured too, so one that is switched on later already matches.
    for (const Ref<Label>& label : toolbar->Owner().GetAllInChildren<Label>(Inactive::Include)) {
        label->SetColor(style.ButtonTextColor);
    }
}

void PageViewer::SetZoomEnabled(bool isEnabled) {
    zoomButtons->SetActive(isEnabled);
}

void PageViewer::SetFrame(const Rect& pixels) {
    const float scale = Owner().Get<Canvas>()->ScaleFactor();
    frame->SetSize(pixels.Size() / scale);
    // Pixels become canvas units, with the position measured from the screen's centre. On a 1080
    // by 1920 screen at scale 2, a 1080 by 960 area centred at (540, 480) gets the size (540, 480)
    // and the position (0, -240).
    frame->SetAnchoredPosition((pixels.Center() - Vec2(Screen::Size()) * 0.5f) / scale);
}

void PageViewer::Load(const std::string& url) {
    _url = url;
    // Bundled pages come first, as they need no network and their addresses need not be web links.
    if (const auto file = Links::BundledPage(url)) return ShowPage(ContentFiles::Read(*file));
    if (!Links::IsWeb(url)) return Fail(kNotFound, "There is no such page.");
    if (!Device::IsOnline()) return Fail(kUnreachable, "There is no network connection.");

    // The web page itself is not fetched: a prepared text with the address filled in takes its
    // place, and the button below leads to the real one.
    ShowPage(FillIn(webPage, url));
    browserButton->SetActive(true);
    // The blocks were just added as children of the page, so the button has to move behind them.
    browserButton->SetSiblingIndex(page->ChildCount());
}

void PageViewer::Show() {
    Owner().SetActive(true);
}

void PageViewer::Close() {
    // Without a callback the viewer closes; a callback that returns false keeps it open.
    if (!ShouldClose || ShouldClose()) Owner().DestroyNow();
}

void PageViewer::Zoom(float step) {
    _zoom = std::clamp(_zoom + step, zoomRange.x, zoomRange.y);
    // The size is worked out from the original each time, so steps do not compound: a 30 point
    // label at zoom 1.5 gets 45, whatever came before.
    for (const Block& block : _blocks) block.Label->SetFontSize(block.FontSize * _zoom);
}

void PageViewer::OpenInBrowser() const {
    Device::OpenUrl(_url);
}

void PageViewer::ShowPage(std::string_view text) {
    while (!text.empty()) {
        // An empty line ends a block, and single line breaks inside it become spaces: "#
        // Terms\n\nOne\ntwo" gives "# Terms" and "One two". The last block has no empty line after
        // it, so the end is held to the text's size.
        const std::size_t end = std::min(text.find("\n\n"), text.size());
        AddBlock(fmt::to_string(fmt::join(Split(text.substr(0, end), '\n'), " ")));
        // Skips both line breaks, but no further than the end, since removing more than the view
        // holds is undefined.
        text.remove_prefix(std::min(end + 2, text.size()));
    }
}

void PageViewer::AddBlock(std::string text) {
    const Ref<Label> style = text.starts_with("# ") ? title : text.starts_with("## ") ? heading : paragraph;
    // Cuts the mark and its space, so "## Data use" becomes "Data use". Text with three or more
    // marks is a paragraph and keeps them.
    if (style != paragraph) text.erase(0, text.find(' ') + 1);

    const Ref<Label> label = Instantiate(style, {.parent = page});
    label->SetText(std::move(text));
    label->Owner().SetActive(true);
    // The size is stored before any zoom is applied, as Zoom multiplies it.
    _blocks.push_back({label, label->FontSize()});
}

void PageViewer::Fail(int statusCode, const std::string& message) {
    ShowPage(FillIn(errorPage, message));
    // The error page appears at once, but the report waits, so it never runs inside Load. The
    // viewer may be closed by then, which is why the reference is tested first.
    OutsideWorld::AnswerAfter(0, [viewer = Ref<PageViewer>(this), statusCode, message] {
        if (viewer) viewer->OnLoadingError(statusCode, message);
    });
}

} // namespace Platform::Services
