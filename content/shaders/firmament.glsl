// Lights in the sky: the mesh is centred on the camera, wherever its object is, and its colours are added.
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma default _Sway 0

VARYING vec3 vColor;

#pragma vertex
#include "mesh"
uniform float _Sway; // how far it ripples up and down as the camera travels

void main() {
    float ripple = _Sway * sin(aPosition.x * 0.035 - aPosition.z * 0.03 + Eye.x * 0.04);
    vColor = aColor.rgb * aTint.rgb;
    gl_Position = ViewProjection * vec4(Eye + aPosition + vec3(0.0, ripple, 0.0), 1.0);
}

#pragma fragment

void main() { Pixel = vec4(vColor, 0.0); }
