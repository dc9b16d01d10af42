#pragma once
// The renderer's shaders, in the subset of GLSL that desktop 3.3 core and ES 3.00 share.

namespace engine::shaders {

// Instanced meshes: one directional light, an ambient term and linear fog, worked out
// per vertex. The game's models are low and flat-shaded enough not to need it per pixel,
// and a software rasteriser or a phone's GPU is spared the fragment work.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on (0 or 1)
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    // Dividing by the squared axis scales turns the model's rotation-and-scale into the
    // inverse transpose that normals need, without a matrix inverse per vertex.
    vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                       dot(model[2].xyz, model[2].xyz));
    vec3 normal = normalize(mat3(model) * (aNormal / scale2));
    vec4 color = aColor * aTint;
    float diffuse = max(dot(normal, uToLight), 0.0);
    vec3 rgb = mix(color.rgb, color.rgb * (uAmbient + uLightColor * diffuse), uLit);
    vec4 viewPosition = uView * (model * vec4(aPosition, 1.0));
    float fog = uFog.z * clamp((-viewPosition.z - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vColor = vec4(mix(rgb, uFogColor, fog), color.a);
    gl_Position = uProjection * viewPosition;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Lines, trails, particles and blob shadows: coloured geometry built on the CPU; particles
// and shadows are drawn as soft round discs inside their squares.
inline constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(
in vec4 vColor;
in vec2 vCorner;
layout(location = 0) out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vCorner)));
    if (alpha <= 0.004) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// The UI over the frame: positions in screen pixels (origin bottom-left), the texture
// tinted by the vertex colour.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    fragColor = vec4(color.rgb, clamp(color.a, 0.0, 1.0));
}
)";

}  // namespace engine::shaders
