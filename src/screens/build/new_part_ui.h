#pragma once

#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class Part;
class PartType;

/// Presents each merge level of a chain the first time the player reaches it.
class NewPartUI : public Component {
public:
    static void Describe(Table<NewPartUI> table);
    void UI_Continue();

private:
    void OnCreate() override;
    void OnMerge(const Shared<PartType>& partType, int level);
    void Present(Ref<Part> partTemplate);

    Ref<SceneObject> window;
    Ref<SceneObject> spawnPoint; ///< The part stands here, on this object's layer.
    Ref<ParticleSystem> particles;
    float scale = 1;

    Ref<SceneObject> _lastObj;
};

} // namespace Game
