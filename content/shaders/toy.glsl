// Vertex colour times _Color, lit, shadowed and fogged. _Highlight paints over it by its alpha.
#pragma default _Color 1 1 1 1
#pragma default _Gloss 0.12

VARYING vec3 vColor;
VARYING vec3 vFromEye;

#pragma vertex
#include "mesh"
#include "light"
uniform vec4 _Color;
uniform vec4 _Highlight;
uniform float _Glow; // 0 to 1: how far the surface ignores the light

void main() {
    vec3 world = WorldPosition(aPosition);
    vFromEye = world - Eye;
    vec3 albedo = mix(aColor.rgb * aTint.rgb * _Color.rgb, _Highlight.rgb, _Highlight.a * 0.65);
    vColor = mix(Light(albedo, WorldNormal(), -normalize(vFromEye)), albedo, _Glow);
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
#include "atmosphere"
#include "shadow"

void main() {
    vec4 fog = Fog(vFromEye);
    Pixel = vec4(mix(vColor * Shadow(vFromEye), fog.rgb, fog.a), 1.0);
}
