// One caster's soft footprint in the contact shadow map. Red is its coverage; green is that, halved for every step
// of the caster's height, so that filtering and taking the maximum both keep the lowest caster.
#pragma blend max
#pragma depth off
#pragma cull off

VARYING vec2 vFromCentre;
VARYING vec4 vBlob;

#pragma vertex
#include "mesh"

void main() {
    vFromCentre = aPosition.xy * 2.0;
    vBlob = aTint; // strength, height weight, 1 / the share of each half-width that is soft
    gl_Position = vec4(WorldPosition(aPosition).xy, 0.0, 1.0);
}

#pragma fragment
void main() {
    vec2 outward = max(1.0 - (1.0 - abs(vFromCentre)) * vBlob.zw, 0.0);
    float coverage = smoothstep(0.0, 1.0, 1.0 - length(outward)) * vBlob.x;
    Pixel = vec4(coverage, coverage * vBlob.y, 0.0, 0.0);
}
