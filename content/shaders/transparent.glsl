// The toy look for glass, ice and shields: see-through by alpha, and denser towards the edges.
#pragma blend alpha
#pragma depth test
#pragma default _Color 1 1 1 0.5
#pragma default _Gloss 0.4

VARYING vec4 vColor;
VARYING vec2 vFog;

#include "atmosphere"

#pragma vertex
#include "mesh"
#include "light"
uniform vec4 _Color;
uniform vec4 _Highlight;

void main() {
    vec3 world = WorldPosition(aPosition);
    vec3 fromEye = world - Eye;
    vFog = FogDepths(fromEye);
    vec3 normal = WorldNormal(), toEye = -normalize(fromEye);
    vec4 albedo = aColor * aTint * _Color;
    float edge = 1.0 - abs(dot(normal, toEye));
    vColor.rgb = Light(mix(albedo.rgb, _Highlight.rgb, _Highlight.a * 0.65), normal, toEye);
    vColor.a = min(albedo.a * (1.0 + edge * edge), 1.0);
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
void main() { Pixel = vec4(vColor.rgb, 1.0) * vColor.a * (1.0 - Fog(vFog)); }
