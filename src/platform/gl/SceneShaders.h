#pragma once

// GLSL ES 3.00 sources of the lit mesh shader.

namespace gl::shaders {

// Per-instance attributes (locations 2 to 10) as MeshInstance lays them out.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProjection * world;
}
)";

// Lambert plus a small highlight and rim so that shapes read on a dark
// background; distant things fade a little towards the clear colour, which
// tells the lanes in depth apart. Output is premultiplied alpha.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) {
        normal = -normal;
    }
    vec3 toEye = normalize(uEye - vWorld);
    vec3 toLight = normalize(uLightDirection);
    float diffuse = max(dot(normal, toLight), 0.0);
    float fill = max(dot(normal, normalize(vec3(-0.6, -0.2, 0.5))), 0.0) * 0.25;
    // Powers by multiplication: a software rasteriser's pow() is slow.
    float h = max(dot(normal, normalize(toLight + toEye)), 0.0);
    float h2 = h * h;
    float h8 = h2 * h2 * h2 * h2;
    float h32 = h8 * h8 * h8 * h8;
    float highlight = h32 * h8 * 0.4;
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    float rim = edge * edge * edge * 0.3;
    vec3 lit = vColor.rgb * (0.32 + 0.78 * diffuse + fill + rim) + vec3(highlight) + vEmission;
    float distanceToEye = length(uEye - vWorld);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distanceToEye) * 0.55;
    lit = mix(lit, uFogColor, fog);
    fragColor = vec4(lit * vColor.a, vColor.a);
}
)";

}  // namespace gl::shaders
