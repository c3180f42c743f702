// Vertex colour times _Color, solid, unlit and fogged, from both sides.
#pragma cull off
#pragma default _Color 1 1 1 1

VARYING vec3 vColor;
VARYING vec3 vSky;
VARYING vec2 vFog;

#include "atmosphere"

#pragma vertex
#include "mesh"
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition(aPosition);
    vec3 fromEye = world - Eye;
    vSky = SkyColor(normalize(fromEye));
    vFog = FogDepths(fromEye);
    vColor = aColor.rgb * aTint.rgb * _Color.rgb;
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
void main() { Pixel = vec4(mix(vColor, vSky, Fog(vFog)), 1.0); }
