// The plain colours of a flat layer.
#pragma blend alpha
#pragma depth test
#pragma cull off

VARYING vec4 vColor;

#pragma vertex
#include "flat"

void main() {
    PlaceCorner();
    vColor = aColor;
}

#pragma fragment

void main() { Pixel = vColor; }
