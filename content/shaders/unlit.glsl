// Vertex colour times _Color, solid, unlit and fogged, from both sides.
#pragma cull off
#pragma default _Color 1 1 1 1

VARYING vec3 vColor;
VARYING vec3 vFromEye;

#pragma vertex
#include "mesh"
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition(aPosition);
    vFromEye = world - Eye;
    vColor = aColor.rgb * aTint.rgb * _Color.rgb;
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
#include "atmosphere"

void main() {
    vec4 fog = Fog(vFromEye);
    Pixel = vec4(mix(vColor, fog.rgb, fog.a), 1.0);
}
