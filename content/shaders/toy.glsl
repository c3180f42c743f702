// Vertex colour times _Color, lit, shadowed and fogged. _Highlight paints over it by its alpha.
#pragma default _Color 1 1 1 1
#pragma default _Gloss 0.12

#ifdef RECEIVE_SHADOWS
VARYING vec3 vColor;
VARYING vec3 vSky;
VARYING vec2 vFog;
#else
// With no shadow to darken it first, a pixel is fogged as its corners are: a software rasteriser then has a third
// of the values to carry across each triangle.
VARYING vec3 vFogged;
#endif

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
    vec3 sky = SkyColor(normalize(fromEye));
    vec3 albedo = mix(aColor.rgb * aTint.rgb * _Color.rgb, _Highlight.rgb, _Highlight.a * 0.65);
    vec3 normal = WorldNormal();
    vec3 color = mix(Light(albedo, normal, -normalize(fromEye)), albedo, _Glow);
#ifdef RECEIVE_SHADOWS
    vOnShadowMap = OnShadowMap(fromEye, normal);
    vColor = color;
    vSky = sky;
    vFog = FogDepths(fromEye);
#else
    vFogged = mix(color, sky, Fog(FogDepths(fromEye)));
#endif
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
#ifdef RECEIVE_SHADOWS
void main() { Pixel = vec4(mix(vColor * Shadow(), vSky, Fog(vFog)), 1.0); }
#else
void main() { Pixel = vec4(vFogged, 1.0); }
#endif
