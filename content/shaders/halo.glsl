// Adds its vertex colours to the picture as light, less of it in fog.
#pragma blend alpha
#pragma depth test
#pragma cull off

VARYING vec3 vColor;
VARYING vec2 vFog;

#include "atmosphere"

#pragma vertex
#include "mesh"

void main() {
    vec3 world = WorldPosition(aPosition);
    vec3 fromEye = world - Eye;
    vFog = FogDepths(fromEye);
    vColor = aColor.rgb * aTint.rgb;
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
void main() { Pixel = vec4(vColor * (1.0 - Fog(vFog)), 0.0); }
