// The look of every lit surface: a warm key light with a soft shadow, a cool fill, shade that turns lilac instead of
// grey, a highlight and a rim. Files that include it may define FOOD, GLASS or LIQUID first.
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _ShadeColor color 0.72 0.65 0.93 1
//! property _ShadowColor color 0.76 0.69 0.95 1
//! property _ShadeMin float -0.3
//! property _ShadeMax float 0.6
//! property _HighliteColor color 1 0.96 0.9 0.3
//! property _SpecularColor color 1 1 1 0.3
//! property _Shininess float 28
//! property _AlphaX float 1
//! property _AlphaY float 1
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _ShadeColor;
uniform vec4 _ShadowColor;
uniform float _ShadeMin;
uniform float _ShadeMax;
uniform vec4 _HighliteColor;
uniform vec4 _SpecularColor;
uniform float _Shininess;
uniform float _AlphaX;
uniform float _AlphaY;

#ifdef VERTEX
void main() { StandardVertex(aPosition); }
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec3 uToKey;
uniform vec3 uKey;
uniform vec3 uToFill;
uniform vec3 uFill;
uniform vec3 uAmbient;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowsOn;
uniform float uShadowTexel;
uniform float uCapping;

// World units over which the edge of a shadow fades.
const float kPenumbra = 0.45;
const vec2 kDisc[12] = vec2[](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
                              vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
                              vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float KeyShadow(vec3 world, vec3 normal) {
    if (uShadowsOn < 0.5) return 1.0;
    // Pushed off the surface far enough that the wide kernel does not find the surface itself.
    vec3 lifted = world + normal * (kPenumbra * 0.5 + uShadowTexel * 2.0) + normalize(uToKey) * kPenumbra * 0.25;
    vec4 projected = uShadowMatrix * vec4(lifted, 1.0);
    vec3 at = projected.xyz / projected.w;
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) return 1.0;
    float texel = 1.0 / float(textureSize(uShadowMap, 0).x);
    float spread = clamp(kPenumbra / max(uShadowTexel, 1e-4), 1.0, 12.0) * texel;
    // A turn of the disc for each pixel trades banding for a fine grain, which multisampling softens.
    float angle = 6.2831 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    float lit = 0.0;
    for (int i = 0; i < 12; ++i) lit += texture(uShadowMap, vec3(at.xy + turn * kDisc[i] * spread, at.z));
    return lit / 12.0;
}

vec3 Shade(vec3 albedo, vec3 normal, vec3 world) {
    vec3 toViewer = ToViewer(world);
    vec3 toKey = normalize(uToKey);
    float facing = smoothstep(_ShadeMin, _ShadeMax, dot(normal, toKey));
    float lit = facing * KeyShadow(world, normal);
    // Turned away, a surface takes the shade colour; facing the key but in a cast shadow, the shadow colour.
    vec3 shade = mix(_ShadeColor.rgb, _ShadowColor.rgb, facing) * uAmbient;
    vec3 light = mix(shade, uKey, lit) + uFill * max(dot(normal, normalize(uToFill)), 0.0);
    vec3 colour = albedo * light;
    vec3 halfway = normalize(toKey + toViewer);
    colour += _SpecularColor.rgb * _SpecularColor.a * pow(max(dot(normal, halfway), 0.0), max(_Shininess, 1.0)) * lit;
    float rim = pow(1.0 - clamp(dot(normal, toViewer), 0.0, 1.0), 3.0);
    colour += _HighliteColor.rgb * _HighliteColor.a * rim * (0.35 + 0.65 * facing);
    return colour;
}

#ifdef FOOD
uniform float _GrillPower;
uniform float _OverfriedPower;

// Heat turns food golden, then dark.
vec3 Browned(vec3 albedo) {
    float brightness = dot(albedo, vec3(0.3, 0.59, 0.11));
    vec3 golden = vec3(0.95, 0.63, 0.26) * (0.6 + 0.55 * brightness);
    vec3 cooked = mix(albedo, golden, clamp(_GrillPower, 0.0, 1.0));
    return mix(cooked, vec3(0.32, 0.17, 0.09), clamp(_OverfriedPower, 0.0, 1.0));
}
#endif

#ifdef LIQUID
uniform vec4 _TintColor;
uniform float _Transparency;
uniform float _WobbleX;
uniform float _WobbleZ;
uniform float _FillAmount;

// The surface lies -_FillAmount above the mesh's origin in world height, tilted by the wobble.
bool AboveSurface() {
    vec3 origin = uModel[3].xyz;
    vec2 across = vWorld.xz - origin.xz;
    float surface = origin.y - _FillAmount + _WobbleX * across.x + _WobbleZ * across.y;
    return vWorld.y > surface;
}
#endif

void main() {
#ifdef LIQUID
    if (AboveSurface()) discard;
#endif
#ifdef SHADOW_PASS
    fragColor = vec4(1.0);
#else
    vec4 base = Straight(texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw)) * _Color * vColor;
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = uCapping > 0.5 ? vec3(0.0, 1.0, 0.0) : -normal;
#ifdef FOOD
    base.rgb = Browned(base.rgb);
#endif
#ifdef LIQUID
    // Alpha above 1 makes the liquid denser: fully opaque and a deeper colour.
    float density = _TintColor.a;
    base.rgb *= _TintColor.rgb * (1.0 - 0.3 * clamp(density - 1.0, 0.0, 1.0));
    base.a *= clamp(density, 0.0, 1.0) * (1.0 - clamp(_Transparency, 0.0, 1.0));
    if (!gl_FrontFacing && uCapping > 0.5) base.rgb *= 1.08;
#endif
    vec3 colour = Shade(base.rgb, normal, vWorld);
    float alpha = base.a * _AlphaX * _AlphaY;
#ifdef GLASS
    // Clear glass shows most where it is seen edge on, and in its highlight.
    float edgeOn = pow(1.0 - clamp(abs(dot(normal, ToViewer(vWorld))), 0.0, 1.0), 2.0);
    float glint = pow(max(dot(normal, normalize(normalize(uToKey) + ToViewer(vWorld))), 0.0), 60.0);
    alpha = clamp(alpha + edgeOn * 0.45 + glint, 0.0, 1.0);
    colour += vec3(glint);
#endif
    fragColor = vec4(colour, alpha);
#endif
}
#endif
