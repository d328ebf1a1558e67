// Letters from a distance field in the texture's alpha. The tangent carries the field value of the edge (x) and an
// extra blur (y), so that outlines and shadows are the same letters drawn fatter.
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! blend alpha
//! double-sided
#include "common.glsl"

uniform vec4 _Color;

#ifdef VERTEX
void main() { StandardVertex(aPosition); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    float field = texture(_MainTex, vUv).a;
    float blur = max(fwidth(field) * 0.7, 1e-4) + vTangent.y;
    float cover = smoothstep(vTangent.x - blur, vTangent.x + blur, field);
    fragColor = vec4(vColor.rgb * _Color.rgb, vColor.a * _Color.a * cover);
}
#endif
