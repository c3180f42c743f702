// First half of an outline: a swollen copy of the mesh in one colour. ClearPass then makes room for the mesh itself.
#pragma cull off
#pragma default _ColorOut 1 1 1 1
#pragma default _OutWidth 1

#pragma vertex
#include "mesh"
uniform float _UseScale; // 1 swells by scaling, which suits hard edges; 0 along the normals
uniform float _OutWidth;

const float kScalePerWidth = 0.16;
const float kUnitsPerWidth = 0.04;

void main() {
    vec3 scaled = WorldPosition(aPosition * (1.0 + _OutWidth * kScalePerWidth));
    vec3 pushed = WorldPosition(aPosition) + WorldNormal() * _OutWidth * kUnitsPerWidth;
    gl_Position = ViewProjection * vec4(mix(pushed, scaled, _UseScale), 1.0);
}

#pragma fragment
uniform vec4 _ColorOut;

void main() { Pixel = vec4(_ColorOut.rgb, 1.0); }
