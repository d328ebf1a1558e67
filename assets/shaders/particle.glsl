// Particles: a soft dot by default, tinted by vertex colour and _Color.
//! property _Color color 1 1 1 1
//! property _MainTex texture dot
//! blend alpha
//! double-sided
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
void main() { StandardVertex(aPosition); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { fragColor = Straight(texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw)) * _Color * vColor; }
#endif
