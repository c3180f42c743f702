// While the player builds, nothing of a level's own stands in the construction zone, in front of it, or close enough
// behind it to read as standing in the grid. Scenery farther behind is the backdrop; but a tree or a boulder that looks
// as big as a cell reads as standing among the cells from farther back than a flower does.

#include <gmock/gmock.h>

#include "construction/grid.h"
#include "engine/assets/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/track/road/varbend_tiling.h"
#include "support/autoplay/autoplay.h"
#include "support/child_process.h"

namespace Testing {
namespace {

using namespace Engine;

/// Units behind the zone's plane within which scenery would read as standing in the grid: the fence, the near rows
/// of scenery and the animals that graze among them.
constexpr float kNearScenery = 20;
/// Units behind the zone's plane, counted to its middle, within which a thing that looks at least `kBigInCells` of a
/// cell tall still reads as standing in the grid, as a tree right behind its top cells does.
constexpr float kNearBigScenery = 40;
constexpr float kBigInCells = 0.75f;

/// The part of the build camera's view that looks through the construction zone, from the near clip to `behind`
/// units behind the zone.
class ZoneView {
public:
    explicit ZoneView(float behind) : _camera(*Camera::Main()) {
        const Game::LevelThings::Level& level = *Game::GameManager::CurrentLevel;
        const Vec2 low = Vec2(level.MinMaxXZone().x, level.MinMaxYZone().x) - 0.5f;
        const Vec2 high = Vec2(level.MinMaxXZone().y, level.MinMaxYZone().y) - 0.5f;
        const Vec3 near = Eye(Vec3(low, 0) * Game::Grid::CellSize());
        const Vec3 far = Eye(Vec3(high, 0) * Game::Grid::CellSize());
        _low = Vec2(near) / near.z;
        _high = Vec2(far) / far.z;
        _depths = {_camera.nearClip, near.z + behind};
        _plane = near.z;
        _cellSlope = (_high.y - _low.y) / static_cast<float>(level.MinMaxYZone().y - level.MinMaxYZone().x);
    }

    /// How far behind the zone's plane the middle of the box is, in units.
    float Behind(const Bounds& bounds) const { return Eye((bounds.min + bounds.max) / 2.0f).z - _plane; }

    /// How tall the box looks, in cells of the zone.
    float HeightInCells(const Bounds& bounds) const {
        float low = std::numeric_limits<float>::infinity();
        float high = -low;
        for (const Vec3& point : Corners(bounds.min, bounds.max)) {
            const Vec3 seen = Eye(point);
            low = std::min(low, seen.y / seen.z);
            high = std::max(high, seen.y / seen.z);
        }
        return (high - low) / _cellSlope;
    }

    bool Meets(const Bounds& bounds) const {
        if (bounds.min == glm::min(bounds.min, _camera.Owner().Position()) &&
            bounds.max == glm::max(bounds.max, _camera.Owner().Position())) {
            return false; // Drawn around the camera, as a sky is.
        }
        const std::array<Vec3, 8> box = Corners(bounds.min, bounds.max);
        std::array<Vec3, 8> seen{};
        std::ranges::transform(box, seen.begin(), [this](const Vec3& point) { return Eye(point); });
        const auto allOutside = [&seen](auto outside) { return std::ranges::all_of(seen, outside); };
        if (allOutside([this](const Vec3& p) { return p.z < _depths.x || p.z > _depths.y; }) ||
            allOutside([this](const Vec3& p) { return p.x < _low.x * p.z; }) ||
            allOutside([this](const Vec3& p) { return p.x > _high.x * p.z; }) ||
            allOutside([this](const Vec3& p) { return p.y < _low.y * p.z; }) ||
            allOutside([this](const Vec3& p) { return p.y > _high.y * p.z; })) {
            return false;
        }
        // The view can still pass beside a box whose faces all miss it.
        const std::array<Vec3, 8> view = ViewCorners();
        for (int axis = 0; axis < 3; ++axis) {
            if (std::ranges::all_of(view, [&](const Vec3& p) { return p[axis] < bounds.min[axis]; }) ||
                std::ranges::all_of(view, [&](const Vec3& p) { return p[axis] > bounds.max[axis]; })) {
                return false;
            }
        }
        return true;
    }

private:
    static std::array<Vec3, 8> Corners(Vec3 low, Vec3 high) {
        std::array<Vec3, 8> corners{};
        for (std::size_t index = 0; index < corners.size(); ++index) {
            corners[index] = {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
        }
        return corners;
    }

    Vec3 Eye(Vec3 world) const { return _camera.Owner().InverseTransformPoint(world); }

    std::array<Vec3, 8> ViewCorners() const {
        std::array<Vec3, 8> corners{};
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const float depth = index & 4 ? _depths.y : _depths.x;
            const Vec2 slope{index & 1 ? _high.x : _low.x, index & 2 ? _high.y : _low.y};
            corners[index] = _camera.Owner().TransformPoint(Vec3(slope * depth, depth));
        }
        return corners;
    }

    const Camera& _camera;
    Vec2 _low, _high; ///< The zone's edges, as slopes of the camera's frame.
    Vec2 _depths;     ///< From and to, along the camera's axis.
    float _plane = 0; ///< The zone's plane, along the camera's axis.
    float _cellSlope = 1;
};

/// The land is what a level is built on: its road, ground and fence, laid along the track, and the start pad.
bool IsLand(const SceneObject& object) {
    return object.Layer() == LayerIndex("Road") || object.GetInParents<Varbend::VarbendTiling>();
}

/// The paths of the drawn things of the current level that meet the zone's view near it, and of the big ones that
/// meet it a little farther back.
std::vector<std::string> InTheZone() {
    const ZoneView near(kNearScenery);
    const ZoneView farther(kNearBigScenery);
    const auto standsInTheGrid = [&](const Bounds& bounds) {
        if (near.Meets(bounds)) return true;
        return farther.Behind(bounds) <= kNearBigScenery && farther.HeightInCells(bounds) >= kBigInCells &&
               farther.Meets(bounds);
    };
    std::vector<std::string> found;
    for (const Ref<MeshRenderer>& renderer :
         Game::GameManager::CurrentLevel->Owner().GetAllInChildren<MeshRenderer>()) {
        if (!IsLand(renderer->Owner()) && standsInTheGrid(renderer->WorldBounds()))
            found.push_back(renderer->Owner().Path());
    }
    return found;
}

TEST(BuildView, NoLevelHasSceneryInTheGrid) {
    for (const std::string& name : LevelNames()) {
        InAnotherProcess([&name] {
            Driver game;
            OpenLevel(game, name);
            EXPECT_THAT(InTheZone(), testing::IsEmpty()) << name;
        });
    }
}

TEST(BuildView, FindsWhatStandsInTheGridBeforeItOrJustBehindIt) {
    ContentFiles::Override("templates/levels/meadow_01.json", R"({
      "base": "levels/bases/meadow_open", "components": {"Level": {"Blueprint": "settings/Blueprints/meadow_01"}},
      "children": {
        "InTheGrid": {"base": "scenery/meadow/sheep", "position": [1, -2, 0]},
        "InFront": {"base": "scenery/tree_tall", "position": [-1, -3.3, -6]},
        "JustBehind": {"base": "scenery/meadow/pig", "position": [2, -3.3, 15]},
        "TallBehind": {"base": "scenery/pine", "position": [2, -3.3, 30], "scale": 1.3},
        "SmallBehind": {"base": "scenery/flowers", "position": [1, -3.3, 30]},
        "Backdrop": {"base": "scenery/tree_round", "position": [0, -3.3, 45]},
        "Aside": {"base": "scenery/meadow/sheep", "position": [30, -3.3, 10]}
      }})");
    Driver game;
    OpenLevel(game, "meadow_01");
    const std::set<std::string> placed{"InTheGrid",   "InFront",  "JustBehind", "TallBehind",
                                       "SmallBehind", "Backdrop", "Aside"};
    std::vector<std::string> found;
    for (const std::string& path : InTheZone()) {
        if (const std::string name = path.substr(path.rfind('/') + 1); placed.contains(name)) found.push_back(name);
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre("InTheGrid", "InFront", "JustBehind", "TallBehind"));
}

} // namespace
} // namespace Testing
