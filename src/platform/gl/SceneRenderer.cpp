/*
 * Draws the world in two passes, solid meshes and then see-through ones, with one instanced call
 * per run of equal meshes. draw() clears the window and view, collect() sorts the visible objects
 * into two lists, fillInstances() flattens these into one array for upload, and drawRuns() walks
 * each list again to find the runs. The lists and the array must keep the same order, since a run
 * is addressed by its position in the list plus the list's offset in the buffer.
 */
#include "platform/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/World.h"
#include "platform/gl/SceneShaders.h"

namespace gl {

namespace {

// The first match in the world's object order wins; a camera about to be destroyed no longer
// counts. The result may be null, and both callers then fall back to defaults.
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

SceneRenderer::SceneRenderer(ShaderProgram program)
    : program_(std::move(program)),
      viewProjectionLocation_(program_.uniform("uViewProjection")),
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

void SceneRenderer::draw(const engine::World& world, const ViewLayout& layout, const DrawMoment& moment) {
    const glm::ivec2 drawable = layout.drawable();
    const PixelRect view = layout.view();
    const glm::vec4 clear = clearColorOf(world);

    glViewport(0, 0, drawable.x, drawable.y);
    glDisable(GL_SCISSOR_TEST);
    // Black goes only where bars show; the view is cleared to the scene's colour below.
    const bool bars = view.width < static_cast<float>(drawable.x) || view.height < static_cast<float>(drawable.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Depth is cleared here for the whole window, as the second clear below touches colour only.
    glClear(bars ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    const auto viewX = static_cast<GLint>(view.x);
    const auto viewY = static_cast<GLint>(view.y);
    const auto viewWidth = static_cast<GLsizei>(view.width);
    const auto viewHeight = static_cast<GLsizei>(view.height);
    glViewport(viewX, viewY, viewWidth, viewHeight);
    // glClear ignores the viewport but obeys the scissor, which is what keeps the scene's colour
    // off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewX, viewY, viewWidth, viewHeight);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const CameraFraming framing = framingOf(world);
    collect(world, framing, moment);
    fillInstances();
    instanceBuffer_.upload(instances_);

    program_.use();
    glm::mat4 viewProjection = framing.projection * framing.view;
    if (moment.shake != glm::vec2(0.0f) && view.width > 0.0f && view.height > 0.0f) {
        // Clip space spans 2 across each way of the view.
        const glm::vec2 across(2.0f * moment.shake.x * view.height / view.width, 2.0f * moment.shake.y);
        // Applied after the projection, the shift is scaled by w and so moves near and far things
        // equally on screen. In a 1600 by 800 view, a shake of 0.1 across becomes 0.1 in clip
        // space, or 80 pixels: a tenth of the height.
        viewProjection = glm::translate(glm::mat4(1.0f), glm::vec3(across, 0.0f)) * viewProjection;
    }
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(eyeLocation_, 1, glm::value_ptr(framing.eye));
    glUniform3f(lightLocation_, 0.45f, 0.75f, 0.6f);
    glUniform3f(fogColorLocation_, clear.r, clear.g, clear.b);
    const float eyeDistance = framing.eye.z;
    // Both ends move with the eye: at z 500, fog sets in 700 units away and is fullest at 2100.
    glUniform2f(fogRangeLocation_, eyeDistance + 200.0f, eyeDistance + 1600.0f);

    // Back faces are drawn too, for the shader lights both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawRuns(opaque_, 0);
    glEnable(GL_BLEND);
    // The shader's colour is already multiplied by alpha; GL_SRC_ALPHA here would apply it twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still tested against the solid ones' depth but write none, so they
    // cannot hide one another.
    glDepthMask(GL_FALSE);
    drawRuns(transparent_, opaque_.size());
    // Clearing depth obeys this mask as well: left off, the next draw() would keep this picture's
    // depth.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    drawn_ = static_cast<int>(opaque_.size() + transparent_.size());
}

void SceneRenderer::collect(const engine::World& world, const CameraFraming& framing, const DrawMoment& moment) {
    opaque_.clear();
    transparent_.clear();
    for (const auto& object : world.objects()) {
        const auto& renderer = object->meshRenderer;
        if (!renderer || !renderer->enabled || !object->activeInHierarchy() || object.get() == moment.hidden) {
            continue;
        }
        const glm::mat4 model = glm::scale(moment.placementOf(*object, object->worldMatrix()), renderer->size);
        // The determinant is the change in volume, so one zero size is enough to make it 0. This
        // has to come before fillInstances(), which inverts the matrix.
        if (std::abs(glm::determinant(glm::mat3(model))) < 1.0e-12f) {
            continue;  // scaled to nothing: invisible, and its normals undefined
        }
        // Depth is that of the mesh's origin, not its nearest point; the view looks down negative
        // z, hence the sign change below.
        const glm::vec4 viewPosition = framing.view * model[3];
        // The mesh's address serves as its identity in sorting and in drawRuns(); entries of a
        // std::map stay put when others are added.
        DrawItem item{&meshes_.get(renderer->mesh), model, renderer->material, -viewPosition.z};
        // A transparent material at full alpha counts as solid, and so writes depth and needs no
        // blending order.
        if (renderer->material.transparent && renderer->material.color.a < 1.0f) {
            transparent_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
    }
    // Solid meshes by mesh, each mesh's copies from near to far so that the
    // depth test spares shading what lies behind; see-through ones from far
    // to near, to blend in the right order.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
    });
    // Being stable, the sort leaves equal depths in the world's object order, so ties do not swap
    // from picture to picture.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

void SceneRenderer::fillInstances() {
    instances_.clear();
    for (const auto* items : {&opaque_, &transparent_}) {
        for (const DrawItem& item : *items) {
            MeshInstance instance;
            // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x
            // by 2 scales a normal's x by 0.5.
            const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
            std::copy_n(glm::value_ptr(item.model), 16, instance.model);
            std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
            const engine::Material& material = item.material;
            // A solid material's own alpha is ignored, since the shader multiplies the colour by
            // it and would darken the mesh.
            const float alpha = material.transparent ? material.color.a : 1.0f;
            const glm::vec4 color(glm::vec3(material.color), alpha);
            std::copy_n(glm::value_ptr(color), 4, instance.color);
            std::copy_n(glm::value_ptr(material.emission), 3, instance.emission);
            instances_.push_back(instance);
        }
    }
}

void SceneRenderer::drawRuns(const std::vector<DrawItem>& items, std::size_t first) const {
    std::size_t runStart = 0;
    // The loop goes one past the end to draw the last run. Meshes A, A, B give a draw of 2 from
    // `first`, then 1 from `first` + 2; an empty list never enters the loop.
    for (std::size_t i = 1; i <= items.size(); ++i) {
        if (i == items.size() || items[i].mesh != items[runStart].mesh) {
            instanceBuffer_.draw(*items[runStart].mesh, first + runStart, i - runStart);
            runStart = i;
        }
    }
}

}  // namespace gl
