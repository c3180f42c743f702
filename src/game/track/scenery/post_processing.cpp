/*
 * Runs a camera's image through one material that applies the grading settings. Enabling finds the
 * camera, on its own object first and otherwise the main one, and subscribes to its image event;
 * each event then copies the current settings into the material and draws. Disabling unsubscribes
 * and switches the displaced grade back on.
 */
#include "game/track/scenery/post_processing.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace VornPostProc::Scripts {

using namespace Engine;

void VornPostProcessing::Describe(Table<VornPostProcessing> table) {
    table.Field<&VornPostProcessing::smoothness>("smoothness");
    table.Field<&VornPostProcessing::intensity>("intensity");
    table.Field<&VornPostProcessing::vignetteColor>("vignetteColor");
    table.Field<&VornPostProcessing::contrast>("contrast");
    table.Field<&VornPostProcessing::saturation>("saturation");
    table.Field<&VornPostProcessing::brightness>("brightness");
    table.Required<&VornPostProcessing::_lutMat>("_lutMat");
}

void VornPostProcessing::OnEnable() {
    _camera = Owner().Get<Camera>();
    if (!_camera) {
        _camera = Camera::Main();
        _replaced = _camera ? _camera->Owner().Get<VornPostProcessing>() : nullptr;
    }
    // Two grades would otherwise draw over the same main camera image.
    if (_replaced) _replaced->SetEnabled(false);
    // Without a material there is no subscription, which is why OnRenderImage can use _lutMat
    // unchecked.
    if (_camera && _lutMat) _camera->RenderImage.Subscribe(this, &VornPostProcessing::OnRenderImage);
}

void VornPostProcessing::OnDisable() {
    if (_camera) _camera->RenderImage.Unsubscribe(this);
    if (_replaced) _replaced->SetEnabled(true);
}

void VornPostProcessing::OnRenderImage(const Shared<RenderTexture>& image) {
    _lutMat->SetTexture("_MainTex", image);
    _lutMat->SetFloat("_Intensity", intensity);
    _lutMat->SetColor("_VignetteColor", vignetteColor);
    _lutMat->SetFloat("_Contrast", contrast);
    _lutMat->SetFloat("_Smoothness", smoothness);
    _lutMat->SetFloat("_Saturation", saturation);
    _lutMat->SetFloat("_Brightness", brightness);
    Graphics::DrawOverImage(*_lutMat);
}

} // namespace VornPostProc::Scripts
