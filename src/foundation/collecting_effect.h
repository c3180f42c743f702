#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace Engine {
class Camera;
}

namespace Utils {

/// Shows a reward being collected: icons burst out around a point of the screen, then fly one by one to a counter.
/// It belongs on an overlay canvas.
class CollectingEffect : public Component {
public:
    static void Describe(Table<CollectingEffect> table);

    /// Those that are switched on, the latest last.
    static inline std::vector<Ref<CollectingEffect>> Instances;
    /// The latest one switched on; empty when there is none.
    static Ref<CollectingEffect> Instance();

    /// Plays from where the main camera shows `worldPosition`.
    void Effect(Vec3 worldPosition, int count);
    /// Without a `target` the icons fly to `endPoint`; without a `sprite` they look like `effect`.
    void EffectScreenPos(Vec2 screenPoint, int count, Ref<SceneObject> target = {}, Shared<Sprite> sprite = {});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateIcons(int count);
    void Fly(Ref<Image> icon, Ref<SceneObject> target, float delay);

    Ref<Image> effect; ///< What the icons are copied from.
    Ref<SceneObject> endPoint;
    Ref<SceneObject> parent; ///< Of the icons; this object when left out.
    int poolInitCount = 10;
    float duration = 0.5f;   ///< Seconds of one flight.
    float noiseForce = 1.5f; ///< 0..5: the burst's radius in hundreds of pixels.
    float splicing = 1;      ///< 0.1..3: tenths of a second between two flights.
    bool useCurrentMapIcon = false;

    std::vector<Ref<Image>> _pool;
    Ref<Camera> _mainCam;
    Shared<Sprite> _defSprite;
};

} // namespace Utils
