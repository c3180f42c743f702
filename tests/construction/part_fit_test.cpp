// Every part, at every merge level, stays inside its cell: a cell of the tray as the camera sees it, and a cell of the
// grid, whichever way the part is turned to its neighbour.

#include <gtest/gtest.h>

#include "app/modules.h"
#include "construction/grid.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_query.h"
#include "game/track/spline/spline.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/child_process.h"
#include "support/workshop.h"
#include "vehicle/data/part_type.h"

namespace Testing {
namespace {

using namespace Engine;

/// Each spline (a caterpillar's tread) is followed in steps of this length, in units.
constexpr float kSplineStep = 0.05f;
/// Pixels of the tray, and units of the grid, by which a model may pass its cell's edge: rounding, no more.
constexpr float kPixelSlack = 0.5f;
constexpr float kUnitSlack = 0.005f;

/// The points that outline what a part shows: the corners of its meshes and the paths of its treads. Effects, which
/// show only during the ride, are left out.
std::vector<Vec3> Outline(const SceneObject& part) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : part.GetAllInChildren<MeshRenderer>()) {
        const Mesh* mesh = renderer->ShownMesh();
        if (!mesh) continue;
        for (const Vec3& position : mesh->Data().positions)
            points.push_back(renderer->Owner().TransformPoint(position));
    }
    for (const Ref<Varbend::Spline>& spline : part.GetAllInChildren<Varbend::Spline>()) {
        for (float distance = 0; distance <= spline->Length(); distance += kSplineStep) {
            points.push_back(spline->Owner().TransformPoint(spline->GetSampleAtDistance(distance).location));
        }
    }
    return points;
}

/// How far the points pass the rectangle, at the worst side; negative when they keep inside it.
float Overflow(const std::vector<Vec2>& points, const Rect& rect) {
    float worst = -std::numeric_limits<float>::infinity();
    for (const Vec2& point : points) {
        worst =
            std::max({worst, rect.min.x - point.x, rect.min.y - point.y, point.x - rect.max.x, point.y - rect.max.y});
    }
    return worst;
}

std::vector<Ref<Game::Part>> EveryMergeLevel() {
    std::vector<Ref<Game::Part>> parts;
    for (const char* chain : {"Frame", "Wheel", "Propeller", "Rocket"}) {
        for (const Ref<Game::Part>& part :
             Assets::Load<Game::PartType>(fmt::format("settings/PartTypes/{}", chain))->PartLevels) {
            parts.push_back(part);
        }
    }
    return parts;
}

TEST(PartModels, FitEveryCellOfTheTrayAtEveryMergeLevel) {
    Driver game;
    OpenLevel(game, "meadow_01");
    DismissInterruptions(game);
    const Ref<Camera> camera = Scenes::Find("PartCamera")->Get<Camera>();
    for (const Ref<Game::Part>& level : EveryMergeLevel()) {
        SCOPED_TRACE(level->Owner().Name());
        while (Game::MergeGrid::FreeCount() > 0) Game::MergeGrid::SpawnPart(level);
        game.Wait(1);
        float worst = -std::numeric_limits<float>::infinity();
        int worstCell = 0;
        for (const Ref<Game::MergeCell>& cell : Game::MergeGrid::Cells()) {
            std::vector<Vec2> shown;
            for (const Vec3& point : Outline(cell->Part()->Owner()))
                shown.emplace_back(camera->WorldToScreenPoint(point));
            if (const float overflow = Overflow(shown, *ScreenQuery::VisibleRect(cell->Owner())); overflow > worst) {
                worst = overflow;
                worstCell = cell->Id();
            }
            cell->Part()->Owner().DestroyNow();
            cell->Registry(nullptr);
        }
        EXPECT_LE(worst, kPixelSlack) << "pixels out of cell " << worstCell;
    }
}

// Seen straight on: a part at the near side of its cell looks a little bigger than the cell's tile, as its neighbours
// do, so the measure is the cell itself. Each part stands on all four sides of a box, and turns as it would to join it.
// A wheel hangs on its spring, and may reach below its cell as far as the spring lets it travel, as it rides.
// The special parts that a level hands out (the ram, the parasol) go on the grid too, by the same measure.
TEST(PartModels, FitTheirGridCellWhicheverWayTheyTurn) {
    App::RegisterModules();
    std::vector<std::string> names{"ram", "umbrella"};
    for (const Ref<Game::Part>& level : EveryMergeLevel()) names.push_back(level->Owner().Name());
    for (const std::string& name : names) {
        InAnotherProcess([&] {
            SCOPED_TRACE(name);
            Workshop shop(
                {fmt::format(". {} .", name), fmt::format("{0} Wood {0}", name), fmt::format(". {} .", name)});
            shop.Open();
            shop.Wait(0.5f);
            for (const Vec2i& cell : {Vec2i(0, 1), Vec2i(1, 0), Vec2i(0, -1), Vec2i(-1, 0)}) {
                const SceneObject& part = Workshop::At(cell.x, cell.y)->Owner();
                const Ref<ConfigurableJoint> spring = part.GetInChildren<ConfigurableJoint>(Inactive::Include);
                const float travel = spring ? spring->linearLimit : 0;
                // In the part's own frame, which turns with it in quarter turns about the axis of the grid.
                const Quat unturn = glm::inverse(part.Rotation());
                std::vector<Vec2> shown;
                for (const Vec3& point : Outline(part))
                    shown.emplace_back(unturn * (point - Game::Grid::CellToWorld(cell)));
                const float half = Game::Grid::CellSize() / 2;
                EXPECT_LE(Overflow(shown, {Vec2(-half, -half - travel), Vec2(half)}), kUnitSlack)
                    << "units out of the cell (" << cell.x << ", " << cell.y << "), travel " << travel;
            }
        });
    }
}

} // namespace
} // namespace Testing
