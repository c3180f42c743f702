#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
} // namespace Engine

namespace VornPostProc::Scripts {

/// Grades the colours of the camera on its object. On any other object, such as a level, it stands in for the main
/// camera's own grade.
class VornPostProcessing : public Engine::Component {
public:
    static void Describe(Engine::Table<VornPostProcessing> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(const Engine::Shared<Engine::RenderTexture>& image);

    float smoothness = 0.2f; ///< 0..1: how far the vignette reaches towards the centre.
    float intensity = 0.7f;  ///< 0..1: its strength in the corners.
    Engine::Color vignetteColor = Engine::kBlack;
    float contrast = 1;
    float saturation = 1;
    float brightness = 1;
    Engine::Shared<Engine::Material> _lutMat;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<VornPostProcessing> _replaced;
};

} // namespace VornPostProc::Scripts
