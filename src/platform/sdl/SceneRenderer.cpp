/*
 * Draws the world's meshes with one lit shader, as seen by the first active camera. For each
 * frame, draw clears the target, lets collect rebuild opaque_ and transparent_ from the world,
 * then draws the solid list followed by the see-through one. That order matters: blending needs
 * the solid colours behind it to be there already, and the solid depths hide what lies behind
 * them. A current GL context is needed from create onwards.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/World.h"
#include "platform/sdl/SceneShaders.h"

namespace desktop {

namespace {

// The first match in the world's object order wins. Framing and clear colour both come through
// here, so they agree on the camera.
const engine::GameObject* findCamera(const engine::World& world) {
    for (const auto& object : world.objects()) {
        if (object->camera && object->activeInHierarchy() && !object->isDestroyPending()) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::create(std::string& error) {
    auto program = ShaderProgram::build(shaders::kMeshVertex, shaders::kMeshFragment, error);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(*program)));
}

// Locations stay fixed once a program is linked, so they are looked up once and not per frame.
SceneRenderer::SceneRenderer(ShaderProgram program)
    : program_(std::move(program)),
      modelLocation_(program_.uniform("uModel")),
      normalMatrixLocation_(program_.uniform("uNormalMatrix")),
      viewProjectionLocation_(program_.uniform("uViewProjection")),
      colorLocation_(program_.uniform("uColor")),
      emissionLocation_(program_.uniform("uEmission")),
      eyeLocation_(program_.uniform("uEye")),
      lightLocation_(program_.uniform("uLightDirection")),
      fogColorLocation_(program_.uniform("uFogColor")),
      fogRangeLocation_(program_.uniform("uFogRange")) {}

CameraFraming SceneRenderer::framingOf(const engine::World& world) {
    const engine::GameObject* camera = findCamera(world);
    return camera == nullptr ? CameraFraming::fallback()
                             : CameraFraming::frame(*camera->camera, camera->worldPosition());
}

glm::vec4 SceneRenderer::clearColorOf(const engine::World& world) {
    const engine::GameObject* camera = findCamera(world);
    return camera == nullptr ? engine::Camera{}.clearColor : camera->camera->clearColor;
}

void SceneRenderer::draw(const engine::World& world, const ViewLayout& layout) {
    const glm::ivec2 drawable = layout.drawable();
    const PixelRect view = layout.view();
    const glm::vec4 clear = clearColorOf(world);

    glViewport(0, 0, drawable.x, drawable.y);
    // The scissor test is still on from the previous frame; left on, it would keep this clear from
    // reaching the bars around the view.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto viewX = static_cast<GLint>(view.x);
    const auto viewY = static_cast<GLint>(view.y);
    const auto viewWidth = static_cast<GLsizei>(view.width);
    const auto viewHeight = static_cast<GLsizei>(view.height);
    glViewport(viewX, viewY, viewWidth, viewHeight);
    // glClear ignores the viewport, so only the scissor keeps the camera's colour inside the view.
    // Depth was cleared for the whole target above.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewX, viewY, viewWidth, viewHeight);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const CameraFraming framing = framingOf(world);
    collect(world, framing);

    program_.use();
    const glm::mat4 viewProjection = framing.projection * framing.view;
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(eyeLocation_, 1, glm::value_ptr(framing.eye));
    glUniform3f(lightLocation_, 0.45f, 0.75f, 0.6f);
    glUniform3f(fogColorLocation_, clear.r, clear.g, clear.b);
    const float eyeDistance = framing.eye.z;
    // Fog starts 200 units beyond the camera's distance from the z = 0 plane and is fullest at
    // 1600 beyond it. With the eye at z = 1000, that is from 1200 to 2600, measured from the eye.
    glUniform2f(fogRangeLocation_, eyeDistance + 200.0f, eyeDistance + 1600.0f);

    // Both sides of a triangle are drawn; the fragment shader turns the normal round for back
    // faces.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const DrawItem& item : opaque_) {
        drawItem(item);
    }
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha, so the source factor is one. Using source
    // alpha here would darken see-through meshes twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still tested against the solid ones, but leave no depth that would
    // hide another see-through mesh drawn later.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent_) {
        drawItem(item);
    }
    // A depth clear obeys this mask, so it must be on again before the next frame's glClear.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    drawn_ = static_cast<int>(opaque_.size() + transparent_.size());
}

void SceneRenderer::collect(const engine::World& world, const CameraFraming& framing) {
    opaque_.clear();
    transparent_.clear();
    for (const auto& object : world.objects()) {
        const auto& renderer = object->meshRenderer;
        if (!renderer || !renderer->enabled || !object->activeInHierarchy()) {
            continue;
        }
        const glm::mat4 model = glm::scale(object->worldMatrix(), renderer->size);
        // The determinant is the volume scale, so one flat axis is enough: a size of (2, 3, 0)
        // gives 0 and is skipped. This also keeps the inverse in drawItem defined.
        if (std::abs(glm::determinant(glm::mat3(model))) < 1.0e-12f) {
            continue;  // scaled to nothing: invisible, and its normals undefined
        }
        // Column 3 of the model matrix is the mesh's origin in the world. The camera looks down
        // negative z, so a view z of -500 becomes a depth of 500. Sorting goes by this one point,
        // not by triangle.
        const glm::vec4 viewPosition = framing.view * model[3];
        DrawItem item{&meshes_.get(renderer->mesh), model, renderer->material, -viewPosition.z};
        // A transparent material at full alpha goes with the solid meshes, so it writes depth and
        // needs no sorting.
        if (renderer->material.transparent && renderer->material.color.a < 1.0f) {
            transparent_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
    }
    // Solid meshes grouped by mesh; see-through ones from far to near.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.mesh < b.mesh; });
    // Stable, so meshes at equal depth keep the world's order from frame to frame.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

void SceneRenderer::drawItem(const DrawItem& item) const {
    // Keeps normals at right angles to the surface under uneven scaling: stretching x by 2 must
    // halve a normal's x part. The shader normalises the length afterwards.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(normalMatrixLocation_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const engine::Material& material = item.material;
    // The colour's alpha counts only for transparent materials; a solid one with alpha 0.3 is
    // still drawn at 1.
    const float alpha = material.transparent ? material.color.a : 1.0f;
    glUniform4f(colorLocation_, material.color.r, material.color.g, material.color.b, alpha);
    glUniform3fv(emissionLocation_, 1, glm::value_ptr(material.emission));
    glBindVertexArray(item.mesh->vertexArray);
    // The indices come from the buffer bound in the vertex array, so the null pointer means offset
    // 0.
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace desktop
