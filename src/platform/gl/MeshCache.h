#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/gl/Gl.h"

namespace gl {

/// A mesh on the GPU: positions at attribute 0, normals at attribute 1.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

/// Builds each named mesh of the assets once, on first use, and keeps it for
/// the cache's life (it needs a current GL context throughout).
class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;
    ~MeshCache();

    /// The mesh of that asset name; an unknown name gives the assets' cube.
    const GpuMesh& get(std::string_view name);
    std::size_t size() const { return meshes_.size(); }

private:
    std::map<std::string, GpuMesh, std::less<>> meshes_;
};

}  // namespace gl
