#pragma once

#include "construction/grid.h"
#include "support/autoplay/mechanic.h"
#include "support/driver.h"
#include "support/physics_rig.h"
#include "vehicle/parts/part.h"

namespace Testing {

/// The real parts, grid, merge zone and game manager in a bare scene: four merge cells, a split zone, a special cell
/// for the ram, and levels that all share one blueprint. Prepare `Prefs` before `Open`.
class Workshop : public Driver {
public:
    /// A drawing of the grid in the form of a blueprint's rows, centred on the cell (0, 0). It may also hold the
    /// player's parts, by their lower-case template names: {"propeller_0 Wood Driver", ". wheel_0 wheel_0"}.
    using Picture = std::vector<std::string>;

    explicit Workshop(Picture picture);

    /// Launches the game, and puts the picture's own parts on the grid.
    void Open();
    /// Leaves the level and starts `level` afresh.
    void LoadLevel(int level);
    /// Starts the ride if need be, and loses it.
    void Restart();

    /// Lays a road, whose height counts from just below the grid, and starts the ride on it.
    void Ride(RoadPlan road = {});
    /// Gives every part that velocity.
    static void Throw(Vec3 velocity);

    static Ref<Game::Part> Template(std::string_view name);
    static Ref<Game::Part> At(int x, int y) { return Game::Grid::Parts().Find({x, y}); }
    /// Puts a new part into the merge zone.
    static Ref<Game::Part> Buy(std::string_view name);
    /// The names of what the merge cells hold, separated by blanks.
    static std::string MergeZone();

private:
    Picture _picture;
};

} // namespace Testing
