// Smooths the stair-steps of a picture drawn with one sample a pixel, where multisampling costs too much (the
// software renderer). Where the brightness changes sharply, the pixel is blended along the edge rather than across it:
// the direction comes from the four diagonal neighbours, and a wide blend that would overshoot the local range falls
// back to a narrow one. Flat areas are left as they are, so that text and flat colours stay crisp.
uniform sampler2D uPicture;
// One pixel in texture coordinates.
uniform vec2 uTexel;

#ifdef VERTEX
out vec2 vUv;

// One triangle that covers the picture, from the vertex number alone.
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
out vec4 fragColor;

// Brightness differences below this share of the local brightness are no edge.
const float kRelativeThreshold = 0.125;
// Nor are differences below this, in dark areas.
const float kAbsoluteThreshold = 0.04;
// Pixels along the edge that the wide blend reaches at most.
const float kSpan = 8.0;

float Luma(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }

vec4 At(vec2 uv) { return textureLod(uPicture, uv, 0.0); }

void main() {
    vec4 middle = At(vUv);
    // Each diagonal read falls between four pixels, so that it averages them.
    float northWest = Luma(At(vUv + vec2(-0.5, 0.5) * uTexel));
    float northEast = Luma(At(vUv + vec2(0.5, 0.5) * uTexel));
    float southWest = Luma(At(vUv + vec2(-0.5, -0.5) * uTexel));
    float southEast = Luma(At(vUv + vec2(0.5, -0.5) * uTexel));
    float centre = Luma(middle);
    float lowest = min(centre, min(min(northWest, northEast), min(southWest, southEast)));
    float highest = max(centre, max(max(northWest, northEast), max(southWest, southEast)));
    if (highest - lowest < max(kAbsoluteThreshold, highest * kRelativeThreshold)) {
        fragColor = middle;
        return;
    }
    // Across the gradient, which is along the edge.
    vec2 along = vec2((southWest + southEast) - (northWest + northEast), (northEast + southEast) - (northWest + southWest));
    float damping = max((northWest + northEast + southWest + southEast) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, vec2(-kSpan), vec2(kSpan)) * uTexel;
    vec4 narrow = 0.5 * (At(vUv - along / 6.0) + At(vUv + along / 6.0));
    vec4 wide = 0.5 * narrow + 0.25 * (At(vUv - along * 0.5) + At(vUv + along * 0.5));
    float wideLuma = Luma(wide);
    fragColor = wideLuma < lowest || wideLuma > highest ? narrow : wide;
}
#endif
