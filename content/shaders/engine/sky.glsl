// The gradient behind everything.
#pragma depth test
#pragma cull off

VARYING vec3 vDirection;

#pragma vertex
#include "screen"
uniform vec3 ViewForward;
uniform vec3 ViewRight; // from the centre of the image to its edge, one unit ahead
uniform vec3 ViewUp;

void main() {
    vec2 corner = ScreenCorner();
    vDirection = ViewForward + ViewRight * corner.x + ViewUp * corner.y;
}

#pragma fragment
#include "atmosphere"

void main() { Pixel = vec4(SkyColor(normalize(vDirection)), 1.0); }
