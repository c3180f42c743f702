// _MainTex times vertex colour times _Color, blended and unlit: particles, tiles and other pictures in the world.
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma default _Color 1 1 1 1

VARYING vec4 vColor;
VARYING vec2 vUv;

#pragma vertex
#include "mesh"
#include "atmosphere"
uniform vec4 _Color;
uniform float _Glow; // 0 covers what is behind, 1 only adds light to it

void main() {
    vec3 world = WorldPosition(aPosition);
    vec4 color = aColor * aTint * _Color;
    vColor = vec4(color.rgb, 1.0 - _Glow) * color.a * (1.0 - Fog(FogDepths(world - Eye)));
    vUv = aUv;
    gl_Position = ViewProjection * vec4(world, 1.0);
}

#pragma fragment
uniform highp sampler2D _MainTex;

void main() { Pixel = texture(_MainTex, vUv) * vColor; }
