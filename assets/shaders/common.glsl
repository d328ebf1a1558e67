// What every shader shares: the vertex layout, the renderer's uniforms and the values passed between the stages.
// The renderer compiles each file twice, with VERTEX and with FRAGMENT defined, and once more with SHADOW_PASS for
// the key light's depth map.

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uViewForward;
uniform float uOrthographic;
// 1 when _MainTex is a camera's picture, whose colour is already multiplied by its alpha.
uniform float uPremultiplied;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTangent;
layout(location = 4) in vec4 aColor;
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vTangent;
VARYING vec3 vLocal;

#ifdef VERTEX
void StandardVertex(vec3 local) {
    vLocal = local;
    vec4 world = uModel * vec4(local, 1.0);
    vWorld = world.xyz;
    vec3 normal = uNormalMatrix * aNormal;
    vNormal = dot(normal, normal) > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
    vUv = aUv;
    vColor = aColor;
    vTangent = aTangent;
    gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
out vec4 fragColor;

vec3 ToViewer(vec3 world) { return uOrthographic > 0.5 ? -uViewForward : normalize(uCameraPosition - world); }

vec4 Straight(vec4 texel) { return uPremultiplied > 0.5 ? vec4(texel.rgb / max(texel.a, 1.0 / 255.0), texel.a) : texel; }
#endif
