// Vertex colour times _Color, lit, shadowed and fogged. _Highlight paints over it by its alpha.
#pragma default _Color 1 1 1 1
#pragma default _Gloss 0.12

VARYING vec3 vColor;
VARYING vec3 vSky;
VARYING vec2 vFog;

#include "atmosphere"
#include "shadow"

#pragma vertex
#include "mesh"
#include "light"
uniform vec4 _Color;
uniform vec4 _Highlight;
uniform float _Glow; // 0 to 1: how far the surface ignores the light

void main() {
    vec3 world = WorldPosition(aPosition);
    vec3 fromEye = world - Eye;
    vSky = SkyColor(normalize(fromEye));
    vFog = FogDepths(fromEye);
#ifdef RECEIVE_SHADOWS
    vOnShadowMap = OnShadowMap(fromEye);
#endif
    vec3 albedo = mix(aColor.rgb * aTint.rgb * _Color.rgb, _Highlight.rgb, _Highlight.a * 0.65);
    vColor = mix(Light(albedo, WorldNormal(), -normalize(fromEye)), albedo, _Glow);
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
void main() { Pixel = vec4(mix(vColor * Shadow(), vSky, Fog(vFog)), 1.0); }
