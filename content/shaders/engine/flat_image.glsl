// The images of a flat layer.
#pragma blend alpha
#pragma depth test
#pragma cull off

VARYING vec2 vUv;
VARYING vec4 vColor;

#pragma vertex
#include "flat"

void main() {
    PlaceCorner();
    vUv = aUv;
    vColor = aColor;
}

#pragma fragment
uniform highp sampler2D _MainTex;

// The bias picks the sharper of the two nearest mip levels. The device holds the levels that it leads to, so it knows
// the bias too.
void main() { Pixel = texture(_MainTex, vUv, -0.45) * vColor; }
