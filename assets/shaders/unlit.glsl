// Unlit pictures, lines and flat triangles: texture, _Color and vertex colour multiply.
//! property _Color color 1 1 1 1
//! property _MainTex texture white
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

void main() {
    vec4 colour = Straight(texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw)) * _Color * vColor;
#ifdef SHADOW_PASS
    if (colour.a < 0.5) discard;
#endif
    fragColor = colour;
}
#endif
