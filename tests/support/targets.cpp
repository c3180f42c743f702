#include "support/targets.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_query.h"
#include "support/driver.h"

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
        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        if (error == std::errc() && end == word.end() && std::isfinite(number)) numbers.push_back(number);
    }
    if (words.size() != count || numbers.size() != count) {
        throw DriverError(fmt::format("\"{}\" needs {} number(s) after the colon", target, count));
    }
    return numbers;
}

std::optional<Spot> LocatePoint(Vec3 world) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(world);
    if (point.z <= 0 || !Rect{Vec2(0), Vec2(Screen::Size())}.Contains(point)) return std::nullopt;
    return Spot{point};
}

std::optional<Spot> LocateObject(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    if (!object.Get<RectTransform>()) return LocatePoint(object.Position());
    if (const auto point = ScreenQuery::PressPoint(object)) return Spot{*point};
    if (const auto rect = ScreenQuery::VisibleRect(object)) return Spot{rect->Center(), true};
    return std::nullopt;
}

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
        const auto xy = Numbers<float>(target, 2);
        return Spot{{xy[0], xy[1]}};
    }
    std::optional<Spot> best;
    for (const Ref<SceneObject>& root : Scenes::Roots()) Search(*root, target, best);
    return best;
}

std::vector<Vec2> ConstructionPoints() {
    return {};
}

std::string At(Vec2 point) {
    return fmt::format("at:{},{}", point.x, point.y);
}

bool IsNamed(const SceneObject& object, std::string_view name) {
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
