#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
class Sprite;
} // namespace Engine

namespace Game {

/// Draws a tile on every cell of the construction zone while the player builds.
class ConstructGridDrawer : public Component {
public:
    static void Describe(Table<ConstructGridDrawer> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Camera& camera);

    Shared<Mesh> mesh;
    Shared<Material> material;
    Shared<Sprite> sprite;
};

} // namespace Game
