#pragma once

// GLSL ES 3.00 sources of the lit mesh shader.

namespace gl::shaders {

// Per-instance attributes (locations 2 to 10) as MeshInstance lays them out.
//
// Lambert plus a small highlight and rim so that shapes read on a dark
// background; distant things fade a little towards the clear colour, which
// tells the lanes in depth apart. The meshes are flat shaded, so only the
// highlight, the rim and the fog change across a face, and slowly: lit at
// the corners and blended across, a face looks the same (within a few
// levels of 255) while a software rasteriser fills it at a third of the
// cost. Both sides are lit, since see-through meshes show their inside.
// Output is premultiplied alpha.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec3 vFront;
out vec3 vBack;
flat out float vAlpha;
vec3 lightSide(vec3 normal, vec3 toEye, vec3 toLight, float fog) {
    float diffuse = max(dot(normal, toLight), 0.0);
    float fill = max(dot(normal, normalize(vec3(-0.6, -0.2, 0.5))), 0.0) * 0.25;
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 40.0) * 0.4;
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    float rim = edge * edge * edge * 0.3;
    vec3 lit = aColor.rgb * (0.32 + 0.78 * diffuse + fill + rim) + vec3(highlight) + aEmission;
    return mix(lit, uFogColor, fog) * aColor.a;
}
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
    vec3 toEye = normalize(uEye - world.xyz);
    vec3 toLight = normalize(uLightDirection);
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(uEye - world.xyz)) * 0.55;
    vFront = lightSide(normal, toEye, toLight, fog);
    vBack = lightSide(-normal, toEye, toLight, fog);
    vAlpha = aColor.a;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vFront;
in vec3 vBack;
flat in float vAlpha;
out vec4 fragColor;
void main() {
    fragColor = vec4(gl_FrontFacing ? vFront : vBack, vAlpha);
}
)";

}  // namespace gl::shaders
