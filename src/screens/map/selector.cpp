/*
 * Builds and slides in the panel of one world's levels, split into pages of twelve with a dot for
 * each. ShowWorld makes the world current, spawns the points and then picks the page, in that
 * order, as each step uses what the last one set. Update watches for released swipes and colours
 * the dots, and Close slides the panel out before it clears the points. SelectorEventsHandler
 * scales other objects in or out to match the open state.
 */
#include "screens/map/selector.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/timer_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "game/flow/levels_list.h"
#include "screens/map/level_point.h"
#include "screens/menu/header_height_auto.h"
#include "screens/menu/paging.h"
#include "screens/popups/block_interactable.h"
#include "screens/popups/ui_manger.h"
#include "telemetry/window_anal.h"

namespace Game {
namespace {

using Managers::LevelPrefs;

constexpr int kExecutionOrder = 10;
constexpr int kLevelsPerPage = 12;
constexpr float kPageSeconds = 0.3f;
constexpr float kClosedY = -2500;
/// Pages. Less than this is rounding, and no swipe.
constexpr float kLeastSwipe = 0.001f;

void ReportScreen(const std::string& name) {
    WindowAnal::NotifyShowWindow(name, false, false);
}

} // namespace

void Selector::Describe(Table<Selector> table) {
    table.Order(kExecutionOrder);
    table.Required<&Selector::headerImage>("headerImage");
    table.Required<&Selector::headerOutlineImage>("headerOutlineImage");
    table.Required<&Selector::levelPoint>("levelPoint");
    table.Required<&Selector::pageTemplate>("pageTemplate");
    table.Required<&Selector::pointsParent>("pointsParent");
    table.Required<&Selector::pagePoint>("pagePoint");
    table.Required<&Selector::pagePointParent>("pagePointParent");
    table.Field<&Selector::activePageColor>("activePageColor");
    table.Field<&Selector::disablePageColor>("disablePageColor");
    table.Required<&Selector::maxLevelText>("maxLevelText");
    table.Field<&Selector::maxLevelFormat>("maxLevelFormat");
    table.Field<&Selector::animDuration>("animDuration");
    table.Field<&Selector::animEase>("animEase");
    table.Required<&Selector::scrollRect>("scrollRect");
    table.Method<&Selector::Close>("Close");
    table.Method<&Selector::NextLevel>("NextLevel");
}

Ref<RectTransform> Selector::Panel() const {
    return Owner().Get<RectTransform>();
}

void Selector::OnCreate() {
    Instance = this;
    // One entry per world, since ShowWorld reads it with `at`, which throws beyond the end.
    _colorWorlds.assign(GameManager::Instance->levelLists.size(), kWhite);
}

void Selector::OnFirstRun() {
    // Taken before any slide changes it; SlideIn starts from this value each time, so the header's
    // share does not add up.
    _defHeight = Panel()->OffsetMin().y;
    UIManger::Show(this, [this] {
        if (GameManager::FirstStart) {
            ReportScreen("map");
        } else {
            ShowWorld(GameManager::CurrentMap, true, true);
        }
        // No window was opened, so the turn in the queue is given back at once.
        UIManger::Hide();
    });
}

void Selector::ShowWorld(int map, bool noAnim, bool ignoreBlock) {
    if (BlockInteractable::Blocked() && !ignoreBlock) return;
    // Update and Close do nothing until the next frame, so the release of the tap that opened the
    // panel is not taken for a swipe.
    Utils::TimerExtension::NextFrame([self = Ref(this)] {
        if (self) self->_showed = true;
    });
    // Must come before CurrentWorld below, which is asked without an index.
    GameManager::CurrentMapChange(map);
    WorldID = map;
    WorldChangeEvent(map);

    const LevelsList& world = GameManager::Instance->CurrentWorld();
    const int maxLevel = LevelPrefs::GetMaxLevel(map);
    headerOutlineImage->SetColor(_colorWorlds.at(map));
    maxLevelText->SetText(FillIn(maxLevelFormat, std::to_string(maxLevel + 1)));
    SlideIn(noAnim);
    headerImage->SetSprite(world.MapHeader);
    SpawnPoints(world.LevelCount());
    // Needs the page count from SpawnPoints. A highest level of 25 gives 25 / 12 = 2, the third
    // page.
    ChangePage(maxLevel / kLevelsPerPage, true, noAnim);

    ChangeStateEvent(true, noAnim);
    UIManger::Show(this, [map] {
        ReportScreen(fmt::format("main_sel{0}", map + 1));
        UIManger::Hide();
    });
}

void Selector::SlideIn(bool noAnim) {
    const float header = HeaderHeightAuto::Height;
    Panel()->SetAnchoredY(kClosedY);
    // The lower edge rises by half the header: from 100 to 140 for a header of 80.
    Panel()->SetOffsetMin({Panel()->OffsetMin().x, _defHeight + header / 2});
    if (noAnim) {
        Panel()->SetAnchoredPosition({0, -header});
    } else {
        SlideTo(-header);
    }
}

Tween Selector::SlideTo(float y) {
    const auto place = [this](Vec2 position) { Panel()->SetAnchoredPosition(position); };
    return BlockDuring(Tweens::Value(this, Panel()->AnchoredPosition(), Vec2(0, y), animDuration, place))
        .WithEase(animEase);
}

void Selector::SpawnPoints(int levelCount) {
    Clear();
    // Rounds up: 24 levels give 35 / 12 = 2 pages, 25 give 36 / 12 = 3.
    _pageCount = (levelCount + kLevelsPerPage - 1) / kLevelsPerPage;
    for (int page = 0; page < _pageCount; ++page) {
        const Ref<Image> dot = _pagePoints.emplace_back(Instantiate(pagePoint, {.parent = pagePointParent}));
        dot->Owner().Get<Button>()->Clicked().Subscribe(this, [this, page] { ChangePage(page, false, false); });

        const Ref<SceneObject> grid = Instantiate(pageTemplate, {.parent = pointsParent});
        const int first = page * kLevelsPerPage;
        // The last page may be short: with 25 levels, page 2 holds only level 24.
        for (int level = first; level < std::min(first + kLevelsPerPage, levelCount); ++level) {
            Instantiate(levelPoint, {.parent = grid})->Init(level, WorldID);
        }
    }
}

void Selector::Clear() {
    // Update walks this list each frame while the panel is shown, so it must not keep dots that
    // are destroyed below.
    _pagePoints.clear();
    for (const Ref<SceneObject>& parent : {pointsParent, pagePointParent}) {
        for (const Ref<SceneObject>& child : parent->Children()) child->DestroyNow();
    }
}

void Selector::ChangePage(int page, bool ignoreBlock, bool noAnim) {
    if (BlockInteractable::Blocked() && !ignoreBlock) return;
    // std::clamp needs an upper bound of at least 0, so a world must have at least one level.
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    const float position = Paging::PositionOf(_currentPage, _pageCount);
    // Two scrolls at once would fight over the position.
    _pageScroll.Kill();
    if (noAnim) {
        scrollRect->SetHorizontalPosition(position);
    } else {
        _pageScroll = Paging::ScrollTo(this, scrollRect, position, kPageSeconds);
    }
}

float Selector::ScrolledPages() const {
    // Turns the scroll position, 0 to 1, into pages: with 3 pages, 0.75 gives 1.5.
    return scrollRect->HorizontalPosition() * static_cast<float>(_pageCount - 1);
}

void Selector::Update() {
    if (!_showed) return;
    if (!_pageScroll.IsRunning() && Input::WasReleased()) FinishSwipe();

    const float scrolled = ScrolledPages();
    for (std::size_t page = 0; page < _pagePoints.size(); ++page) {
        // Scrolled to 1.25, dot 1 is a quarter of the way to the disabled colour and dot 2 three
        // quarters.
        const float distance = std::abs(static_cast<float>(page) - scrolled);
        _pagePoints[page]->SetColor(Lerp(activePageColor, disablePageColor, distance));
    }
}

// However short, a swipe turns a whole page.
void Selector::FinishSwipe() {
    const float moved = ScrolledPages() - static_cast<float>(_currentPage);
    // Rounds away from the current page: 0.2 gives 1, -0.3 gives -1 and 1.4 gives 2. A move of
    // 0.0005 gives ceil(-0.0005), which is 0.
    const int pages = RoundToInt(std::copysign(std::ceil(std::abs(moved) - kLeastSwipe), moved));
    const int page = std::clamp(_currentPage + pages, 0, _pageCount - 1);
    if (page != _currentPage) WindowAnal::NotifyActionWindow("scroll", false);
    // Called even when the page is the same, to bring a pull beyond either end back into place.
    ChangePage(page, false, false);
}

void Selector::Close() {
    if (BlockInteractable::Blocked() || !_showed) return;
    ReportScreen("map");
    // Cleared at once, so a second Close during the slide does nothing.
    _showed = false;
    // The points stay until the panel is out of view.
    SlideTo(kClosedY).OnComplete([this] { Clear(); });
    ChangeStateEvent(false, false);
}

void Selector::NextLevel() {
    // During the tutorial this button stands in for the taught point, whose StartLevel passes its
    // own block.
    if (LevelPoint::LevelPointTutor) return LevelPoint::LevelPointTutor->StartLevel();
    if (!BlockInteractable::Blocked()) GameManager::Instance->LevelStart(LevelPrefs::GetMaxLevel(WorldID));
}

void SelectorEventsHandler::Describe(Table<SelectorEventsHandler> table) {
    table.Field<&SelectorEventsHandler::openShow>("openShow");
    table.Field<&SelectorEventsHandler::closeShow>("closeShow");
    table.Field<&SelectorEventsHandler::animTime>("animTime");
    table.Field<&SelectorEventsHandler::animEase>("animEase");
}

void SelectorEventsHandler::Follow(bool open, bool atOnce) {
    // A quick close after an open would otherwise leave opposite tweens on the same objects.
    for (Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    Scale(openShow, open, atOnce);
    // The second group is the mirror of the first: full size while closed, zero while open.
    Scale(closeShow, !open, atOnce);
}

void SelectorEventsHandler::Scale(const std::vector<Ref<SceneObject>>& objects, bool shown, bool atOnce) {
    const Vec3 scale(shown ? 1 : 0);
    for (const Ref<SceneObject>& object : objects) {
        if (atOnce) {
            object->SetLocalScale(scale);
        } else {
            _tweens.push_back(Tweens::Scale(this, object, scale, animTime).WithEase(animEase));
        }
    }
}

} // namespace Game
