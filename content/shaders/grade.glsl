// Brightness, saturation, contrast and a vignette over the camera's image. What is the same for every pixel is worked
// out in the vertex stage.
#pragma depth off
#pragma cull off

VARYING vec2 vFromCentre;
flat VARYING vec4 vGrade; // the weights of the colour and of its grey, what is added, and the vignette at the centre
flat VARYING vec4 vVignette;

#pragma vertex
#include "screen"
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;
uniform vec4 _VignetteColor;
uniform float _Intensity;  // 0 to 1: how much of the vignette colour the corners take
uniform float _Smoothness; // 0 to 1: how far towards the centre it reaches

void main() {
    float steepness = 1.0 / max(_Smoothness, 0.001);
    float gain = _Brightness * _Contrast;
    vFromCentre = ScreenCorner() * sqrt(0.5 * steepness);
    vGrade = vec4(gain * _Saturation, gain * (1.0 - _Saturation), 0.5 - 0.5 * _Contrast, 1.0 - steepness);
    vVignette = vec4(_VignetteColor.rgb, _Intensity * _VignetteColor.a);
}

#pragma fragment
#include "image"

void main() {
    vec3 color = ImagePixel().rgb;
    color = color * vGrade.x + (dot(color, vec3(0.2126, 0.7152, 0.0722)) * vGrade.y + vGrade.z);
    float vignette = clamp(dot(vFromCentre, vFromCentre) + vGrade.w, 0.0, 1.0);
    Pixel = vec4(mix(color, vVignette.rgb, vignette * vignette * vVignette.a), 1.0);
}
