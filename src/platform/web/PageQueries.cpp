#include "platform/web/PageQueries.h"

#include <emscripten.h>

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/web/WebHost.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, jsAnswerQueries, (void* host), { Module.webHost.queries.host = host; });
EM_JS(void, jsListText, (const char* name, float x, float y, float width, float height), {
    Module.webHost.queries.listed.push({ name: UTF8ToString(name), rect: [x, y, width, height] });
});
// clang-format on

// The first active object of that name with the part asked for.
const engine::GameObject* findActive(const engine::World& world, const char* name) {
    const engine::GameObject* object = world.find(name);
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// A point of the view (pixels from its bottom left) in the page's CSS
// pixels from the top left.
glm::vec2 pagePoint(const WebHost& host, glm::vec2 inView) {
    const gl::ViewLayout& layout = host.layout();
    const gl::PixelRect view = layout.view();
    const glm::vec2 drawable(layout.drawable());
    const glm::vec2 perCss = drawable / glm::vec2(host.cssSize());
    return {(inView.x + view.x) / perCss.x, (drawable.y - (inView.y + view.y)) / perCss.y};
}

// Answers a query with a point of the view, as the page's point in `xy`.
int answerPagePoint(const WebHost& host, glm::vec2 inView, float* xy) {
    const glm::vec2 point = pagePoint(host, inView);
    xy[0] = point.x;
    xy[1] = point.y;
    return 1;
}

// A rect of the view as the page's [x, y, width, height] in CSS pixels,
// from the top left.
void pageRect(const WebHost& host, const gl::PixelRect& inView, float* rect) {
    const glm::vec2 topLeft = pagePoint(host, {inView.x, inView.y + inView.height});
    const glm::vec2 bottomRight = pagePoint(host, {inView.x + inView.width, inView.y});
    rect[0] = topLeft.x;
    rect[1] = topLeft.y;
    rect[2] = bottomRight.x - topLeft.x;
    rect[3] = bottomRight.y - topLeft.y;
}

// The house advertisement's panel of that role ("banner", "backdrop",
// "card", "close") on screen, or null.
std::optional<platform::HouseAdPanel> findHouseAdPanel(const WebHost& host, const char* role) {
    using Role = platform::HouseAdPanel::Role;
    constexpr std::pair<const char*, Role> kRoles[] = {
        {"banner", Role::Banner}, {"backdrop", Role::Backdrop}, {"card", Role::Card}, {"close", Role::Close}};
    for (const platform::HouseAdPanel& panel : host.houseAds().panels()) {
        for (const auto& [name, named] : kRoles) {
            if (panel.role == named && std::strcmp(name, role) == 0) {
                return panel;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void answerPageQueries(WebHost& host) { jsAnswerQueries(&host); }

}  // namespace web

extern "C" {

// The centre of the named active button in the page's CSS pixels, from the
// top left; false when there is no such button.
EMSCRIPTEN_KEEPALIVE int web_button_center(web::WebHost* host, const char* name, float* xy) {
    const engine::GameObject* object = web::findActive(host->world(), name);
    if (object == nullptr || !object->button || !object->rect) {
        return 0;
    }
    return web::answerPagePoint(*host, host->layout().widgetRect(*object->rect).center(), xy);
}

// Where the named active object appears on the page, in CSS pixels from the
// top left; false when there is none.
EMSCRIPTEN_KEEPALIVE int web_object_on_page(web::WebHost* host, const char* name, float* xy) {
    const engine::GameObject* object = web::findActive(host->world(), name);
    if (object == nullptr) {
        return 0;
    }
    const gl::PixelRect view = host->layout().view();
    const glm::vec2 inView =
        gl::SceneRenderer::framingOf(host->world()).project(object->worldPosition(), {view.width, view.height});
    return web::answerPagePoint(*host, inView, xy);
}

// The named active object's position in the world; false when there is none.
EMSCRIPTEN_KEEPALIVE int web_object_position(web::WebHost* host, const char* name, float* xyz) {
    const engine::GameObject* object = web::findActive(host->world(), name);
    if (object == nullptr) {
        return 0;
    }
    const glm::vec3 position = object->worldPosition();
    xyz[0] = position.x;
    xyz[1] = position.y;
    xyz[2] = position.z;
    return 1;
}

// The centre of the house advertisement's panel of that role in the page's
// CSS pixels; false when none is on screen.
EMSCRIPTEN_KEEPALIVE int web_house_ad_panel(web::WebHost* host, const char* role, float* xy) {
    const std::optional<platform::HouseAdPanel> panel = web::findHouseAdPanel(*host, role);
    if (!panel) {
        return 0;
    }
    return web::answerPagePoint(*host, host->layout().widgetRect(panel->rect).center(), xy);
}

// The same panel's rect as [x, y, width, height] in the page's CSS pixels.
EMSCRIPTEN_KEEPALIVE int web_house_ad_rect(web::WebHost* host, const char* role, float* rect) {
    const std::optional<platform::HouseAdPanel> panel = web::findHouseAdPanel(*host, role);
    if (!panel) {
        return 0;
    }
    web::pageRect(*host, host->layout().widgetRect(panel->rect), rect);
    return 1;
}

// The centre of the title's "WATCH BEST RUN" panel (`index` 0; 1: the one
// that steps through the stages) in the page's CSS pixels; false when the
// title offers none.
EMSCRIPTEN_KEEPALIVE int web_watch_entry_panel(web::WebHost* host, const char* index, float* xy) {
    const std::vector<platform::ScreenNotice::Panel> panels =
        host->core().watchEntry().panels(host->world().activeSceneName());
    const std::size_t wanted = std::strcmp(index, "1") == 0 ? 1 : 0;
    if (panels.size() <= wanted) {
        return 0;
    }
    return web::answerPagePoint(*host, host->layout().widgetRect(panels[wanted].rect).center(), xy);
}

// Lists every active text of the game with its rect in the page's CSS
// pixels into the page's `queries.listed`.
EMSCRIPTEN_KEEPALIVE void web_list_texts(web::WebHost* host) {
    for (const auto& object : host->world().objects()) {
        if (!object->text || object->text->text.empty() || !object->rect || !object->activeInHierarchy()) {
            continue;
        }
        float rect[4];
        web::pageRect(*host, host->layout().widgetRect(*object->rect), rect);
        web::jsListText(object->name().c_str(), rect[0], rect[1], rect[2], rect[3]);
    }
}

}
