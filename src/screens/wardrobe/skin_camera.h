#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Camera;
class Material;
class RectTransform;
} // namespace Engine

namespace Game {

/// Has the camera beside it draw the wardrobe's preview, for as long as the preview can be seen.
class SkinCamera : public Component {
public:
    static void Describe(Table<SkinCamera> table);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<RectTransform> screen; ///< The image that shows the preview; the picture has a pixel for each of its units.
    Shared<Material> material; ///< That image's.

    Ref<Camera> _camera;
};

} // namespace Game
