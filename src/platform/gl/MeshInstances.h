#pragma once

#include <cstddef>
#include <span>

#include "platform/gl/Gl.h"
#include "platform/gl/MeshCache.h"

namespace gl {

/// What one drawn copy of a mesh needs: its placement, the matrix for its
/// normals, and its material. Laid out as the mesh shader's per-instance
/// attributes (locations 2 to 10).
struct MeshInstance {
    float model[16];
    float normalMatrix[9];
    float color[4];  // alpha 1 unless see-through
    float emission[3];
};

/// The per-frame buffer of mesh instances: many copies of a mesh go out in
/// one instanced draw call, since the software renderer pays most per call.
class MeshInstances {
public:
    MeshInstances();
    MeshInstances(const MeshInstances&) = delete;
    MeshInstances& operator=(const MeshInstances&) = delete;
    ~MeshInstances();

    /// Replaces the buffer's contents with this frame's instances.
    void upload(std::span<const MeshInstance> instances);
    /// Draws `mesh` once for each of `count` uploaded instances from `first` on.
    void draw(const GpuMesh& mesh, std::size_t first, std::size_t count) const;

private:
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;  // instances the buffer holds
};

}  // namespace gl
