// The look of every lit surface: a warm key light with a soft shadow, a cool fill, shade that turns lilac instead of
// grey, a highlight and a rim. Files that include it may define FOOD, GLASS, LIQUID or DOUGH first.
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

#ifdef DOUGH
uniform sampler2D _MainTex;
uniform float _Height;
uniform float _Cutoff;
uniform float _Round;
uniform vec4 _GridSize;

// How much dough lies at a point of the grid, from the drops' picture; a round surface ends at its inscribed circle.
float DoughAmount(vec2 uv) {
    float amount = textureLod(_MainTex, uv, 0.0).r;
    if (_Round > 0.5) amount *= smoothstep(0.5, 0.46, length(uv - 0.5));
    return amount;
}

float DoughRise(vec2 uv) { return smoothstep(_Cutoff * 0.5, 1.0, DoughAmount(uv)); }
#endif

#ifdef VERTEX
#ifdef DOUGH
// The flat grid rises where the dough lies; the normal follows the slope of the rise.
void main() {
    vec2 step = 1.5 / vec2(textureSize(_MainTex, 0));
    float rise = DoughRise(aUv);
    float dx = DoughRise(aUv + vec2(step.x, 0.0)) - DoughRise(aUv - vec2(step.x, 0.0));
    float dz = DoughRise(aUv + vec2(0.0, step.y)) - DoughRise(aUv - vec2(0.0, step.y));
    vec2 span = 2.0 * step * max(_GridSize.xy, vec2(0.001));
    vec3 local = aPosition + vec3(0.0, _Height * rise, 0.0);
    vec3 slope = normalize(vec3(-dx * _Height / span.x, 1.0, -dz * _Height / span.y));
    vLocal = local;
    vec4 world = uModel * vec4(local, 1.0);
    vWorld = world.xyz;
    vec3 normal = uNormalMatrix * slope;
    vNormal = dot(normal, normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
    vUv = aUv;
    // The tops of the dough catch a little more light than its thin edges.
    vColor = aColor * vec4(vec3(0.9 + 0.1 * rise), 1.0);
    vTangent = aTangent;
    gl_Position = uViewProjection * world;
}
#else
void main() { StandardVertex(aPosition); }
#endif
#endif

#ifdef FRAGMENT
#ifndef DOUGH
uniform sampler2D _MainTex;
#endif
uniform vec3 uToKey;
uniform vec3 uKey;
uniform vec3 uToFill;
uniform vec3 uFill;
uniform vec3 uAmbient;
uniform highp sampler2DShadow uShadowMap;
// The same map read without filtering: one comparison a tap instead of four.
uniform highp sampler2DShadow uShadowPoints;
uniform mat4 uShadowMatrix;
uniform float uShadowsOn;
uniform float uShadowTexel;
uniform float uCapping;

// Texels between the taps of the shadow filter. Each tap is itself a bilinear blend of four comparisons.
const float kTapSpacing = 1.5;

float KeyShadow(vec3 world, vec3 normal) {
    if (uShadowsOn < 0.5) return 1.0;
    // Pushed off the surface far enough that the filter does not find the surface itself.
    vec3 lifted = world + (normal * 2.5 + normalize(uToKey)) * uShadowTexel * kTapSpacing;
    vec4 projected = uShadowMatrix * vec4(lifted, 1.0);
    vec3 at = projected.xyz / projected.w;
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) return 1.0;
    vec2 step = vec2(kTapSpacing / float(textureSize(uShadowMap, 0).x));
    // Five unfiltered taps tell most pixels, which lie wholly in light or in shadow; edges take a filtered 4 x 4 grid.
    float quick = texture(uShadowPoints, vec3(at.xy, at.z)) +
                  texture(uShadowPoints, vec3(at.xy + step * vec2(-2.0, -2.0), at.z)) +
                  texture(uShadowPoints, vec3(at.xy + step * vec2(2.0, -2.0), at.z)) +
                  texture(uShadowPoints, vec3(at.xy + step * vec2(-2.0, 2.0), at.z)) +
                  texture(uShadowPoints, vec3(at.xy + step * vec2(2.0, 2.0), at.z));
    bool edge = quick > 0.0 && quick < 5.0;
    // A loop whose count is 0 away from edges: a software renderer, which runs pixels in lock-step groups, takes both
    // sides of a plain branch but leaves a loop as soon as no pixel of the group needs another turn.
    int rows = edge ? 4 : 0;
    float lit = 0.0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 4; ++x) lit += texture(uShadowMap, vec3(at.xy + step * (vec2(x, y) - 1.5), at.z));
    }
    return edge ? lit / 16.0 : quick / 5.0;
}

vec3 Shade(vec3 albedo, vec3 normal, vec3 world) {
    vec3 toViewer = ToViewer(world);
    vec3 toKey = normalize(uToKey);
    float facing = smoothstep(_ShadeMin, _ShadeMax, dot(normal, toKey));
    // Only what faces the key can be in its shadow.
    float lit = facing > 0.0 ? facing * KeyShadow(world, normal) : 0.0;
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
uniform vec4 _GrillColor;

float Hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

// Smooth noise in 0..1 over the piece's own space, so that its patches stay on it as it tumbles.
float ValueNoise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(Hash(i), Hash(i + vec3(1.0, 0.0, 0.0)), f.x);
    float b = mix(Hash(i + vec3(0.0, 1.0, 0.0)), Hash(i + vec3(1.0, 1.0, 0.0)), f.x);
    float c = mix(Hash(i + vec3(0.0, 0.0, 1.0)), Hash(i + vec3(1.0, 0.0, 1.0)), f.x);
    float d = mix(Hash(i + vec3(0.0, 1.0, 1.0)), Hash(i + vec3(1.0, 1.0, 1.0)), f.x);
    return mix(mix(a, b, f.y), mix(c, d, f.y), f.z);
}

// Heat sears food in patches that spread, towards its own cooked colour (_GrillColor: an egg goes golden, a steak
// brown, fruit caramel; its alpha is how far), keeping the light and dark of its picture; then chars it dark.
vec3 Browned(vec3 albedo) {
    float grill = clamp(_GrillPower, 0.0, 1.0);
    float burnt = clamp(_OverfriedPower, 0.0, 1.0);
    if (grill <= 0.0 && burnt <= 0.0) return albedo;
    float patches = 0.65 * ValueNoise(vLocal * 1.7) + 0.35 * ValueNoise(vLocal * 4.3 + 7.0);
    float sear = smoothstep(0.0, 1.0, clamp(grill * 1.7 - patches * 0.7, 0.0, 1.0));
    float luma = dot(albedo, vec3(0.3, 0.59, 0.11));
    vec3 seared = min(_GrillColor.rgb * (0.55 + 0.6 * luma) * (1.06 - 0.28 * patches), vec3(1.0));
    vec3 cooked = mix(albedo, seared, sear * clamp(_GrillColor.a, 0.0, 1.0));
    float charring = clamp(burnt * 1.4 - patches * 0.4, 0.0, 1.0);
    vec3 charred = vec3(0.2, 0.11, 0.06) * (0.75 + 0.5 * patches) + 0.12 * seared;
    return mix(cooked, charred, charring);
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
#ifdef DOUGH
    if (DoughAmount(vUv) < _Cutoff) discard;
#endif
#ifdef SHADOW_PASS
    fragColor = vec4(1.0);
#else
#ifdef DOUGH
    // The texture is the dough's shape, not its colour.
    vec4 base = _Color * vColor;
#else
    vec4 base = Straight(texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw)) * _Color * vColor;
#endif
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
