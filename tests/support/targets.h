#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Testing {

/// The names by which a script points at things:
///
///     BuyWheel, Shop/Close   an object's name, after as many of its ancestors' as it takes to tell it from others
///     cell:X,Y               a cell of the construction grid
///     merge:N                a cell of the merge zone, from 0
///     split                  the split zone
///     at:X,Y                 a screen point, in pixels from the bottom left
namespace Targets {

struct Spot {
    Engine::Vec2 point;
    bool covered = false; ///< Something in front would take a press.
};

/// None while the target is not on screen. Of several objects of one name, the first that is uncovered.
/// Throws `DriverError` for malformed coordinates.
std::optional<Spot> Locate(std::string_view target);
/// The screen points of the grid cells, merge cells and split zone that are on screen.
std::vector<Engine::Vec2> ConstructionPoints();
/// Those of the parts that can be seen while building.
std::vector<Engine::Vec2> PartPoints();
/// The target that names a screen point.
std::string At(Engine::Vec2 point);
bool IsNamed(const Engine::SceneObject& object, std::string_view name);

} // namespace Targets

} // namespace Testing
