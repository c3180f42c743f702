/*
 * Turns the text of a target into a point on the screen, or into nothing if it has none there.
 * Prefixes select a raw point, a grid cell or a merge cell, and other words are looked up as
 * object names in the scene tree. Things in the world are projected through the main camera, while
 * objects with a `RectTransform` go through the screen query, which can also find them covered.
 * The lists of points for building and for parts use the same helpers.
 */
#include "support/targets.h"

#include "construction/grid.h"
#include "construction/merge/de_merge_cell.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_query.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "support/driver.h"
#include "vehicle/parts/part.h"

namespace Testing {

using namespace Engine;

namespace Targets {
namespace {

/// The `count` numbers, separated by commas, after the colon of `target`.
template <class Number>
std::vector<Number> Numbers(std::string_view target, std::size_t count) {
    const std::vector<std::string_view> words = Split(target.substr(target.find(':') + 1), ',');
    std::vector<Number> numbers;
    for (const std::string_view word : words) {
        if (const auto number = ParseNumber<Number>(word)) numbers.push_back(*number);
    }
    // Words that do not parse are dropped above, so both counts matter: "cell:1,x" has two words
    // but one number, and "cell:1,2,x" two numbers but three words.
    if (words.size() != count || numbers.size() != count) {
        throw DriverError(fmt::format("\"{}\" needs {} number(s) after the colon", target, count));
    }
    return numbers;
}

std::optional<Spot> LocatePoint(Vec3 world) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(world);
    // A point behind the camera can still project into the screen's rectangle, so its depth is
    // tested as well.
    if (point.z <= 0 || !Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point)) return std::nullopt;
    return Spot{point};
}

std::optional<Spot> LocateObject(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    if (!object.Get<RectTransform>()) return LocatePoint(object.Position());
    // A point that can be pressed comes first. Failing that, the middle of the visible part is
    // returned and marked as covered.
    if (const auto point = ScreenQuery::PressPoint(object)) return Spot{*point};
    if (const auto rect = ScreenQuery::VisibleRect(object)) return Spot{rect->Center(), true};
    return std::nullopt;
}

std::optional<Spot> LocateGridCell(Vec2i cell) {
    if (CurrentPhase() != Phase::Build) return std::nullopt;
    return LocatePoint(Game::Grid::CellToWorld(cell));
}

std::optional<Spot> LocateMergeCell(int index) {
    // The index comes straight from the target's text, so it is checked before it is used below.
    if (CurrentPhase() != Phase::Build || index < 0 || index >= std::ssize(Game::MergeGrid::Cells()))
        return std::nullopt;
    return LocateObject(Game::MergeGrid::Cells()[index]->Owner());
}

std::optional<Spot> LocateSplitZone() {
    const auto zones = Scenes::FindAll<Game::DeMergeCell>();
    return zones.empty() ? std::nullopt : LocateObject(zones.front()->Owner());
}

// Goes depth first and skips inactive branches. The first covered match is kept as a fallback, and
// the first uncovered one replaces it and ends the search.
void Search(const SceneObject& object, std::string_view name, std::optional<Spot>& best) {
    if (!object.IsActiveSelf() || (best && !best->covered)) return;
    if (IsNamed(object, name)) {
        if (const auto spot = LocateObject(object); spot && (!best || !spot->covered)) best = spot;
    }
    for (int index = 0; index < object.ChildCount(); ++index) Search(object.Child(index), name, best);
}

} // namespace

std::optional<Spot> Locate(std::string_view target) {
    if (target.starts_with("at:")) {
        // Taken as given, without a check that the point is on the screen.
        const auto xy = Numbers<float>(target, 2);
        return Spot{{xy[0], xy[1]}};
    }
    if (target.starts_with("cell:")) {
        const auto xy = Numbers<int>(target, 2);
        return LocateGridCell({xy[0], xy[1]});
    }
    if (target.starts_with("merge:")) return LocateMergeCell(Numbers<int>(target, 1)[0]);
    // The bare word is taken here, so an object of that name can be reached only by a path with a
    // slash.
    if (target == "split") return LocateSplitZone();

    std::optional<Spot> best;
    for (const Ref<SceneObject>& root : Scenes::Roots()) Search(*root, target, best);
    return best;
}

std::vector<Vec2> ConstructionPoints() {
    std::vector<Vec2> points;
    if (CurrentPhase() != Phase::Build) return points;
    const auto add = [&points](const std::optional<Spot>& spot) {
        if (spot) points.push_back(spot->point);
    };

    const Vec2i columns = Game::GameManager::CurrentLevel->MinMaxXZone();
    const Vec2i rows = Game::GameManager::CurrentLevel->MinMaxYZone();
    // The upper ends are excluded: a zone from 0 to 3 has the columns 0, 1 and 2.
    for (int x = columns.x; x < columns.y; ++x) {
        for (int y = rows.x; y < rows.y; ++y) add(LocateGridCell({x, y}));
    }
    // Only the point of a spot is kept, so covered cells are listed too.
    for (const Ref<Game::MergeCell>& cell : Game::MergeGrid::Cells()) add(LocateObject(cell->Owner()));
    add(LocateSplitZone());
    return points;
}

std::vector<Vec2> PartPoints() {
    std::vector<Vec2> points;
    if (CurrentPhase() != Phase::Build) return points;
    for (const Ref<Game::Part>& part : Scenes::FindAll<Game::Part>()) {
        if (const auto spot = LocatePoint(part->Owner().Position())) points.push_back(spot->point);
    }
    return points;
}

// Writes the form that `Locate` reads back as a raw point.
std::string At(Vec2 point) {
    return fmt::format("at:{},{}", point.x, point.y);
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    // The part after the last slash must be the object's own name, and the rest may match any
    // ancestor, not just the parent: "Shop/Buy" finds `Buy` at any depth below `Shop`. Longer
    // paths recurse in the same way, so levels between the names may be left out.
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == name;
    if (object.Name() != name.substr(slash + 1)) return false;
    for (Ref<SceneObject> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (IsNamed(*ancestor, name.substr(0, slash))) return true;
    }
    return false;
}

} // namespace Targets

} // namespace Testing
