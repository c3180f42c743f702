// Lays an image drawn apart, with its depth, into the scene wherever it is nearer.
#pragma cull off

#pragma vertex
layout(location = 0) in vec2 aCorner;

void main() { gl_Position = vec4(aCorner, 1.0, 1.0); }

#pragma fragment
uniform highp sampler2D _MainTex;
uniform highp sampler2D _Depth;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float depth = texelFetch(_Depth, pixel, 0).r;
    if (depth == 1.0) discard; // nothing was drawn there
    gl_FragDepth = depth;
    Pixel = texelFetch(_MainTex, pixel, 0);
}
