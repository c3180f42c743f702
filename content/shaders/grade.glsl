// Brightness, saturation, contrast and a vignette over the camera's image.
#pragma depth off
#pragma cull off

VARYING vec2 vFromCentre;

#pragma vertex
#include "screen"

void main() { vFromCentre = ScreenCorner(); }

#pragma fragment
uniform sampler2D _MainTex;
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;
uniform vec4 _VignetteColor;
uniform float _Intensity;  // 0 to 1: how much of the vignette colour the corners take
uniform float _Smoothness; // 0 to 1: how far towards the centre it reaches

void main() {
    vec3 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb * _Brightness;
    color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);
    color = (color - 0.5) * _Contrast + 0.5;
    float outward = dot(vFromCentre, vFromCentre) * 0.5;
    float vignette = clamp(1.0 + (outward - 1.0) / max(_Smoothness, 0.001), 0.0, 1.0);
    Pixel = vec4(mix(color, _VignetteColor.rgb, vignette * vignette * _Intensity * _VignetteColor.a), 1.0);
}
