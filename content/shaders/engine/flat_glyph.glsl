// The text of a flat layer, cut from a distance field.
#pragma blend alpha
#pragma depth test
#pragma cull off

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vOutlineColor;
flat VARYING vec2 vField;

#pragma vertex
#include "flat"

void main() {
    PlaceCorner();
    vUv = aUv;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vField = vec2(aField.x, 1.0 / max(aField.y, 1e-4));
}

#pragma fragment
uniform highp sampler2D _MainTex;

void main() {
    float inside = texture(_MainTex, vUv).r - 0.5;
    float face = clamp(inside * vField.y + 0.5, 0.0, 1.0);
    float outline = clamp((inside + vField.x) * vField.y + 0.5, 0.0, 1.0);
    Pixel = mix(vOutlineColor * outline, vColor, face);
}
