/*
 * Copies fog and sky settings into global shader values, so several components of one kind write
 * the same slots and the last to write holds. FogController writes in LateUpdate; FogSettings also
 * writes on enable, so its sky is set before its first LateUpdate. BlendFogSettings only registers
 * its list.
 */
#include "game/track/scenery/fog.h"

#include "engine/render/shader_values.h"

using namespace Engine;

namespace Shaders::Scripts {

void FogController::Describe(Table<FogController> table) {
    table.Field<&FogController::FogOffset>("FogOffset");
    table.Field<&FogController::FogAxis>("FogAxis");
    table.Field<&FogController::FogScale>("FogScale");
}

void FogController::LateUpdate() {
    ShaderGlobals().SetVector("FogOffset", Vec4(FogOffset, 0));
    ShaderGlobals().SetVector("FogAxis", Vec4(FogAxis, 0));
    ShaderGlobals().SetFloat("FogScale", FogScale);
}

} // namespace Shaders::Scripts

namespace Libs::GradientSkybox {

void FogSet::Describe(Table<FogSet> table) {
    table.Field<&FogSet::TopCollor>("TopCollor");
    table.Field<&FogSet::BottomCollor>("BottomCollor");
    table.Field<&FogSet::UpVector>("UpVector");
    table.Field<&FogSet::Exponent>("Exponent");
}

void FogSettings::Describe(Table<FogSettings> table) {
    table.Field<&FogSettings::TopCollor>("TopCollor");
    table.Field<&FogSettings::BottomCollor>("BottomCollor");
    table.Field<&FogSettings::UpVector>("UpVector");
    table.Field<&FogSettings::Exponent>("Exponent");
}

void FogSettings::Publish() const {
    // The shader names differ from the keys in Describe, TopColorSkybox against TopCollor, so a
    // rename on one side does not carry over to the other.
    ShaderGlobals().SetColor("TopColorSkybox", TopCollor);
    ShaderGlobals().SetColor("BottomColorSkybox", BottomCollor);
    ShaderGlobals().SetVector("UpSkybox", Vec4(UpVector, 0));
    ShaderGlobals().SetFloat("ExpSkybox", Exponent);
}

void BlendFogSettings::Describe(Table<BlendFogSettings> table) {
    table.Field<&BlendFogSettings::_skyboxes>("_skyboxes");
}

} // namespace Libs::GradientSkybox
