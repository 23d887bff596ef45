#pragma once

// GLSL ES 3.00 sources of the lit mesh shader.

namespace desktop::shaders {

inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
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
uniform vec4 uColor;
uniform vec3 uEmission;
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
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 40.0) * 0.4;
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * 0.3;
    vec3 lit = uColor.rgb * (0.32 + 0.78 * diffuse + fill + rim) + vec3(highlight) + uEmission;
    float distanceToEye = length(uEye - vWorld);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distanceToEye) * 0.55;
    lit = mix(lit, uFogColor, fog);
    fragColor = vec4(lit * uColor.a, uColor.a);
}
)";

}  // namespace desktop::shaders
