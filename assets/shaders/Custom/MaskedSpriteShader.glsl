// A picture cut by the alpha of a second one. The mask is read at uv * scale + offset (its texture transform).
// _HardBlend cuts at _CutOff instead of fading; _FlipAlphaMask keeps what the mask hides; _NoOuterClip keeps what
// lies beyond the mask's edges.
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _AlphaMask texture white
//! property _HardBlend float 0
//! property _FlipAlphaMask float 0
//! property _NoOuterClip float 0
//! property _CutOff float 0.5
//! blend alpha
//! double-sided
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _AlphaMask_ST;
uniform float _HardBlend;
uniform float _FlipAlphaMask;
uniform float _NoOuterClip;
uniform float _CutOff;

#ifdef VERTEX
void main() { StandardVertex(aPosition); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _AlphaMask;

void main() {
    vec4 colour = Straight(texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw)) * _Color * vColor;
    vec2 maskUv = vUv * _AlphaMask_ST.xy + _AlphaMask_ST.zw;
    float mask = texture(_AlphaMask, maskUv).a;
    if (_FlipAlphaMask > 0.5) mask = 1.0 - mask;
    bool outside = any(lessThan(maskUv, vec2(0.0))) || any(greaterThan(maskUv, vec2(1.0)));
    if (outside) mask = _NoOuterClip > 0.5 ? 1.0 : 0.0;
    if (_HardBlend > 0.5) mask = step(_CutOff, mask);
    colour.a *= mask;
    if (colour.a <= 0.0) discard;
    fragColor = colour;
}
#endif
