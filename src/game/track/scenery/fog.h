#pragma once

#include "foundation/prelude.h"

namespace Shaders::Scripts {

/// Feeds the height fog to the shaders.
class FogController : public Engine::Component {
public:
    static void Describe(Engine::Table<FogController> table);

private:
    void LateUpdate() override;

    Engine::Vec3 FogOffset;             ///< Where the fog begins, measured from the camera.
    Engine::Vec3 FogAxis = Engine::kUp; ///< Unit vector out of the fog.
    float FogScale = 0;                 ///< The depth at which it hides everything; 0 for no fog.
};

} // namespace Shaders::Scripts

namespace Libs::GradientSkybox {

/// One sky. Fog takes the colour of the sky behind it.
struct FogSet {
    static void Describe(Engine::Table<FogSet> table);

    Engine::Color TopCollor;
    Engine::Color BottomCollor;
    Engine::Vec3 UpVector = Engine::kUp;
    float Exponent = 1; ///< Above 1 the bottom colour reaches higher.
};

/// Feeds the gradient sky to the shaders. Its fields mean what those of `FogSet` do.
class FogSettings : public Engine::Component {
public:
    static void Describe(Engine::Table<FogSettings> table);

private:
    void OnEnable() override { Publish(); }
    void LateUpdate() override { Publish(); }
    void Publish() const;

    Engine::Color TopCollor;
    Engine::Color BottomCollor;
    Engine::Vec3 UpVector = Engine::kUp;
    float Exponent = 1;
};

/// A designer's collection of skies; it does nothing at run time.
class BlendFogSettings : public Engine::Component {
public:
    static void Describe(Engine::Table<BlendFogSettings> table);

private:
    std::vector<FogSet> _skyboxes;
};

} // namespace Libs::GradientSkybox
