/*
 * Streams the data of each mesh copy into one GL buffer and draws ranges of it with instanced
 * calls. The frame's upload() has to come before its draw() calls, which point the mesh's own
 * vertex array at the wanted range of the shared buffer. The vertex array remembers those
 * pointers, so each draw sets them afresh.
 */
#include "platform/gl/MeshInstances.h"

#include <cstdint>

namespace gl {

namespace {

constexpr GLuint kModelLocation = 2;         // four columns: 2 to 5
constexpr GLuint kNormalMatrixLocation = 6;  // three columns: 6 to 8
constexpr GLuint kColorLocation = 9;
constexpr GLuint kEmissionLocation = 10;

void instanceAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}

}  // namespace

MeshInstances::MeshInstances() { glGenBuffers(1, &buffer_); }

MeshInstances::~MeshInstances() { glDeleteBuffers(1, &buffer_); }

void MeshInstances::upload(std::span<const MeshInstance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (instances.size() > capacity_) {
        // Growth at least doubles, so a slowly growing scene reallocates rarely: from room for
        // 100, 101 instances give 200 and 500 give 500. The null data only reserves storage; the
        // old contents are dropped and refilled below.
        capacity_ = std::max(instances.size(), capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    if (!instances.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data());
    }
}

void MeshInstances::draw(const GpuMesh& mesh, std::size_t first, std::size_t count) const {
    if (count == 0) {
        return;
    }
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // ES 3.0 has no base instance: the attributes point at the run instead.
    const std::size_t base = first * sizeof(MeshInstance);
    // A matrix attribute takes one location per column: column 2 of the model goes to location 4,
    // 32 bytes into the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        instanceAttribute(kModelLocation + column, 4, base + offsetof(MeshInstance, model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
        instanceAttribute(kNormalMatrixLocation + column, 3,
                          base + offsetof(MeshInstance, normalMatrix) + column * 3 * sizeof(float));
    }
    instanceAttribute(kColorLocation, 4, base + offsetof(MeshInstance, color));
    instanceAttribute(kEmissionLocation, 3, base + offsetof(MeshInstance, emission));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

}  // namespace gl
