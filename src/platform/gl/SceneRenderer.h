#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/AssetIds.h"
#include "platform/gl/CameraFraming.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/MeshInstances.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/StepInterpolation.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace gl {

/// The moment between the world's last two steps a picture shows: each
/// object `fraction` of the way along its last step (see StepInterpolation).
/// Without `steps`, or at 1, everything is drawn where it is. `shake`
/// moves the whole picture (view heights), for a hit's jolt.
struct DrawMoment {
    const StepInterpolation* steps = nullptr;
    float fraction = 1.0f;
    glm::vec2 shake{0.0f};
    /// Left out of the picture (a hurt craft blinking).
    const engine::GameObject* hidden = nullptr;

    glm::mat4 placementOf(const engine::GameObject& object, const glm::mat4& now) const {
        return steps == nullptr ? now : steps->placementOf(object, now, fraction);
    }
};

/// Draws the world's meshes through the scene camera: lit by one light,
/// materials with colour and emission, see-through materials blended after
/// the solid ones from far to near. Copies of one mesh go out together in
/// one instanced call.
class SceneRenderer {
public:
    /// The renderer, or nullptr with `error` set when its shaders fail.
    static std::unique_ptr<SceneRenderer> create(std::string& error);

    /// The framing of the world's first active camera (the default field
    /// without one).
    static CameraFraming framingOf(const engine::World& world);
    /// The clear colour of that camera.
    static glm::vec4 clearColorOf(const engine::World& world);

    /// Clears the window (bars black, the view in the camera's colour) and
    /// draws every enabled mesh of an active object into the view, placed
    /// as at `moment`.
    void draw(const engine::World& world, const ViewLayout& layout, const DrawMoment& moment = {});
    /// Meshes drawn by the last draw().
    int drawnCount() const { return drawn_; }

private:
    explicit SceneRenderer(ShaderProgram program);
    struct DrawItem {
        const GpuMesh* mesh;
        glm::mat4 model;
        engine::Material material;
        float depth;  // distance along the view direction, for sorting
    };
    void collect(const engine::World& world, const CameraFraming& framing, const DrawMoment& moment);
    void fillInstances();
    /// Draws `items`, which start at instance `first`, in runs of one mesh.
    void drawRuns(const std::vector<DrawItem>& items, std::size_t first) const;

    ShaderProgram program_;
    MeshCache meshes_;
    MeshInstances instanceBuffer_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<MeshInstance> instances_;  // opaque ones first, then the see-through
    GLint viewProjectionLocation_;
    GLint eyeLocation_;
    GLint lightLocation_;
    GLint fogColorLocation_;
    GLint fogRangeLocation_;
    int drawn_ = 0;
};

}  // namespace gl
