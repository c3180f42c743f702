// Second half of an outline: resets the depth inside the mesh's silhouette, so that the scene draws over the middle.
#pragma depth write
#pragma blend none

#pragma vertex
#include "mesh"

void main() { gl_Position = (ViewProjection * vec4(WorldPosition(aPosition), 1.0)).xyww; }

#pragma fragment
void main() { Pixel = vec4(0.0); }
