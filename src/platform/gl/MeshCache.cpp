/*
 * Turns a named mesh asset into GPU buffers the first time it is asked for and hands out the same
 * copy from then on. A lookup that misses makes the mesh data, interleaves and uploads it, and
 * stores the handles in the map, which owns them until the destructor deletes them. References
 * handed out stay valid while the cache grows, because std::map does not move its nodes; the scene
 * renderer keeps pointers to them.
 */
#include "platform/gl/MeshCache.h"

#include <vector>

#include "assets/Assets.h"

namespace gl {

namespace {

GpuMesh upload(const assets::MeshData& data) {
    const std::size_t vertexCount = data.positions.size() / 3;
    std::vector<float> interleaved;
    interleaved.reserve(vertexCount * 6);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        for (std::size_t c = 0; c < 3; ++c) {
            interleaved.push_back(data.positions[v * 3 + c]);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            const std::size_t at = v * 3 + c;
            // A mesh with missing normals gets zeros rather than a read past the end, so each
            // vertex still takes six floats.
            interleaved.push_back(at < data.normals.size() ? data.normals[at] : 0.0f);
        }
    }

    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    // The index buffer binding belongs to the vertex array, so the array is unbound while that
    // buffer is still attached to it.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    return mesh;
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [name, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
}

const GpuMesh& MeshCache::get(std::string_view name) {
    if (const auto found = meshes_.find(name); found != meshes_.end()) {
        return found->second;
    }
    return meshes_.emplace(std::string(name), upload(assets::makeMesh(name))).first->second;
}

}  // namespace gl
