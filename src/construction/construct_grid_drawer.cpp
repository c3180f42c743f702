/*
 * Draws the sprite's texture on a tile for each cell of the level's zone. Enabling puts the
 * texture on the material and subscribes `Draw` to the cameras; disabling ends that. `Draw` asks
 * for the game's state and the zone anew on each call, so nothing has to be told when building
 * ends or the level changes.
 */
#include "construction/construct_grid_drawer.h"

#include "construction/grid.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"

namespace Game {

void ConstructGridDrawer::Describe(Table<ConstructGridDrawer> table) {
    table.Required<&ConstructGridDrawer::mesh>("mesh");
    table.Required<&ConstructGridDrawer::material>("material");
    table.Required<&ConstructGridDrawer::sprite>("sprite");
}

void ConstructGridDrawer::OnEnable() {
    material->SetTexture("_MainTex", sprite->GetTexture());
    Camera::BeforeCull.Subscribe(this, &ConstructGridDrawer::Draw);
}

void ConstructGridDrawer::OnDisable() {
    Camera::BeforeCull.Unsubscribe(this);
}

void ConstructGridDrawer::Draw(Camera& camera) {
    if (!GameManager::CurrentLevel || GameManager::GameStarted || !GameManager::InConstruct) return;
    const Vec2i columns = GameManager::CurrentLevel->MinMaxXZone();
    const Vec2i rows = GameManager::CurrentLevel->MinMaxYZone();
    // The upper bounds are left out, as in `Grid::InZone`: columns of {-2, 3} give five tiles, at
    // x from -2 to 2.
    for (int x = columns.x; x < columns.y; ++x) {
        for (int y = rows.x; y < rows.y; ++y) {
            Graphics::DrawMesh(mesh, Trs(Grid::CellToWorld({x, y}), kNoRotation, Vec3(1)), material, 0, &camera);
        }
    }
}

} // namespace Game
