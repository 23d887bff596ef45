/*
 * Turns the live world into the picture a bot steers by: one craft and lists of boxes, in lane
 * coordinates where `along` is the axis of approach and `lift` the one the craft controls.
 * FieldReader::read finds the craft, reads its settings by field name and maps tagged objects into
 * the space of the craft's parent. Positions kept from the previous read give the velocities, so
 * they are per read, and reads should be one frame apart. BoxView::alongAt extrapolates from that,
 * including the sudden speed-up of some enemies.
 */
#include "platform/headless/AutopilotView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace headless {

namespace {

// The craft is found by its component's type name, so the bot needs no game
// header and keeps working whatever else the craft's class offers.
constexpr std::string_view kCraftComponent = "Player_1_3DScript";

/// How an enemy kind speeds up: past its line it travels `factor` times its
/// base speed.
struct Dash {
    std::string_view component;
    bool atQuarterLine;  // else at the centre line
    float factor;
};
constexpr Dash kDashes[] = {
    {"Enemy_1_3DScript", true, 3.5f},
    {"Enemy_2_3DScript", true, 4.0f},
    {"Enemy_4_3DScript", false, 3.5f},
};

// The first matching row wins. The pointer leads into the static table, so it stays valid; null
// means the object keeps one speed.
const Dash* dashOf(const engine::GameObject& object) {
    for (const Dash& dash : kDashes) {
        if (object.getComponent(dash.component) != nullptr) {
            return &dash;
        }
    }
    return nullptr;
}

/// The craft component's fields, read by name through describe().
class CraftFields {
public:
    // The fields hold pointers to their targets, so this object must not outlive the component it
    // describes.
    explicit CraftFields(engine::Component& craft) { craft.describe(fields_); }

    template <class T>
    std::optional<T> get(std::string_view name) const {
        const engine::Field* field = fields_.findField(name);
        if (field == nullptr) {
            return std::nullopt;
        }
        // The type must match exactly: an int field asked for as float counts as missing. In the
        // overload with a fallback, the fallback's type picks T, so `0` and `0.0f` are not
        // interchangeable there.
        if (const auto* value = std::get_if<T*>(&field->target)) {
            return **value;
        }
        return std::nullopt;
    }
    template <class T>
    T get(std::string_view name, T fallback) const {
        return get<T>(name).value_or(fallback);
    }

private:
    engine::Fields fields_;
};

/// Parent space to lane coordinates (see the header).
glm::vec2 toLane(const glm::vec3& inParent, bool sideMove) {
    // With side movement the axes make a quarter turn: (3, 7) becomes along 7, lift -3, so moving
    // towards negative x raises the lift.
    return sideMove ? glm::vec2(inParent.y, -inParent.x) : glm::vec2(inParent.x, inParent.y);
}

// Swaps the axes as toLane does but without its minus sign, since an extent has no direction: size
// (40, 100) gives halves (50, 20) with side movement.
glm::vec2 halvesToLane(const glm::vec3& size, bool sideMove) {
    const glm::vec3 half = size * 0.5f;
    return sideMove ? glm::vec2(half.y, half.x) : glm::vec2(half.x, half.y);
}

struct Bounds {
    float low;
    float high;
};

// The craft's movement bounds along the pressed axis, as the craft computes
// them at start, from its configured screen size, size and margins.
std::optional<Bounds> liftBounds(const CraftFields& fields, bool sideMove) {
    const float craftWidth = fields.get("W", 0.0f);
    const float craftHeight = fields.get("H", 0.0f);
    if (sideMove) {
        const int screenWidth = fields.get("SCREEN_W", 0);
        if (screenWidth <= 0) {
            return std::nullopt;
        }
        const float minX = fields.get("OFFSET_MIN_X", 0.0f) + (craftWidth * 0.5f - screenWidth * 0.5f);
        const float maxX = screenWidth * 0.5f - craftWidth * 0.5f - fields.get("OFFSET_MAX_X", 0.0f);
        // Lift is -x here, so the limits change sign and trade places. With SCREEN_W 720, W 100,
        // OFFSET_MIN_X 20 and no other margin, x runs from -290 to 310 and the lift from -310 to
        // 290.
        return Bounds{-maxX, -minX};
    }
    const int screenHeight = fields.get("SCREEN_H", 0);
    if (screenHeight <= 0) {
        return std::nullopt;
    }
    const float minY = fields.get("OFFSET_MIN_Y", 0.0f) + (craftHeight * 0.5f - screenHeight * 0.5f);
    const float maxY = screenHeight * 0.5f - craftHeight * 0.5f - fields.get("OFFSET_MAX_Y", 0.0f);
    return Bounds{minY, maxY};
}

CraftView describeCraft(const engine::GameObject& object, engine::Component& component, bool& sideMove) {
    const CraftFields fields(component);
    sideMove = fields.get("SIDE_MOVE", true);
    CraftView craft;
    const glm::vec3 local = object.transform().localPosition;
    // The craft's own floatX and floatY take precedence over the transform, which only fills in
    // for a field that can't be read.
    const glm::vec2 lane =
        toLane({fields.get("floatX", local.x), fields.get("floatY", local.y), local.z}, sideMove);
    craft.along = lane.x;
    craft.lift = lane.y;

    // The collider's size times the local scale is a size in the parent's space, the same space as
    // the position above.
    const glm::vec2 halves =
        object.collider ? halvesToLane(object.collider->size * object.transform().localScale, sideMove)
                        : halvesToLane({fields.get("W", 64.0f), fields.get("H", 64.0f), 0.0f}, sideMove);
    craft.halfAlong = halves.x;
    craft.halfLift = halves.y;

    const float speed = sideMove ? fields.get("SPEED_X", 5.0f) : fields.get("SPEED_Y", 5.0f);
    craft.pressStep = speed;
    craft.releaseStep = speed * 1.5f;
    // Unknown or crossed bounds leave the limits at CraftView's defaults.
    if (const std::optional<Bounds> bounds = liftBounds(fields, sideMove); bounds && bounds->low <= bounds->high) {
        craft.liftMin = bounds->low;
        craft.liftMax = bounds->high;
    }
    const int screenHeight = fields.get("SCREEN_H", 0);
    if (!sideMove && screenHeight > 0) {
        // Unlike liftMin this ignores the margin, and it halves the height as an integer: H 100
        // and SCREEN_H 1281 give 50 - 640 = -590.
        craft.floorLift = fields.get("H", 0.0f) * 0.5f + static_cast<float>(-(screenHeight / 2));
    }
    craft.flyingIn = fields.get("boolIsInitail", false);
    craft.hitPoints = fields.get("floatHP", 3.0f);
    const int screenAlong = sideMove ? fields.get("SCREEN_H", 0) : fields.get("SCREEN_W", 0);
    // Integer division drops the remainder, so 1282 gives 320, not 320.5.
    craft.quarterLine = static_cast<float>(screenAlong / 4);
    return craft;
}

// Takes the craft but returns its parent's matrix, because the craft's position is a local one. A
// craft without a parent already lives in world space, hence the identity.
glm::mat4 parentToWorld(const engine::GameObject& craft) {
    const engine::GameObject* parent = craft.parent();
    return parent == nullptr ? glm::mat4(1.0f) : parent->worldMatrix();
}

glm::vec3 parentScale(const engine::GameObject& craft) {
    const engine::GameObject* parent = craft.parent();
    return parent == nullptr ? glm::vec3(1.0f) : parent->worldScale();
}

}  // namespace

glm::vec2 LaneSpace::point(const glm::vec3& inWorld) const {
    return toLane(glm::vec3(worldToParent * glm::vec4(inWorld, 1.0f)), sideMove);
}

glm::vec2 LaneSpace::halves(const glm::vec3& worldSize) const {
    // Dividing by the parent's scale brings a world size into parent units: a width of 200 under a
    // scale of 2 is 100, so its half is 50.
    return halvesToLane(worldSize / parentScale, sideMove);
}

std::optional<FieldView> FieldReader::read(const engine::World& world) {
    engine::GameObject* craftObject = findCraft(world);
    if (craftObject == nullptr) {
        forget();
        return std::nullopt;
    }
    engine::Component* craftComponent = craftObject->getComponent(kCraftComponent);
    FieldView field;
    bool sideMove = true;
    // The craft comes first: this call also sets sideMove, which the lanes need, and the quarter
    // line that addBoxes uses for dashes.
    field.craft = describeCraft(*craftObject, *craftComponent, sideMove);

    const LaneSpace lanes{glm::inverse(parentToWorld(*craftObject)), parentScale(*craftObject), sideMove};
    Tracks seen;
    addBoxes(world, "Obstacle", true, lanes, field.craft, field.hazards, seen);
    addBoxes(world, "Enemy", false, lanes, field.craft, field.hazards, seen);
    addBoxes(world, "Bullet_Enemy", false, lanes, field.craft, field.hazards, seen);
    addBoxes(world, "Point", false, lanes, field.craft, field.points, seen);
    // Replaced only after the four passes, which still compare against the old positions. Objects
    // not met this time drop out here.
    tracks_ = std::move(seen);
    return field;
}

// Without tracks, the next read has no earlier positions to measure velocities from.
void FieldReader::forget() {
    craft_ = {};
    tracks_.clear();
}

engine::GameObject* FieldReader::findCraft(const engine::World& world) {
    // The remembered craft spares a search through the world's objects as long as it exists and is
    // active.
    if (engine::GameObject* known = craft_.get(); known != nullptr && known->activeInHierarchy()) {
        return known;
    }
    craft_ = {};
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && !object->isDestroyPending() &&
            object->getComponent(kCraftComponent) != nullptr) {
            craft_ = object.get();
            return object.get();
        }
    }
    return nullptr;
}

void FieldReader::addBoxes(const engine::World& world, std::string_view tag, bool fatal, const LaneSpace& lanes,
                           const CraftView& craft, std::vector<BoxView>& boxes, Tracks& seen) const {
    for (engine::GameObject* object : world.findWithTag(tag)) {
        if (!object->collider || !object->collider->enabled || object->isDestroyPending()) {
            continue;  // it can no longer touch the craft
        }
        const glm::vec3 worldCentre = object->worldMatrix() * glm::vec4(object->collider->center, 1.0f);
        const glm::vec2 centre = lanes.point(worldCentre);
        const glm::vec2 halves = lanes.halves(object->collider->size * object->worldScale());
        BoxView box;
        box.along = centre.x;
        box.lift = centre.y;
        box.halfAlong = halves.x;
        box.halfLift = halves.y;
        box.fatal = fatal;
        const auto previous = tracks_.find(object);
        // The map is keyed by address, and a later object may get the address of a destroyed one.
        // The stored handle must therefore still lead to this object before its old position
        // counts.
        const bool tracked = previous != tracks_.end() && previous->second.object.get() == object;
        if (tracked) {
            box.alongVelocity = box.along - previous->second.along;
            box.liftVelocity = box.lift - previous->second.lift;
        }
        if (const Dash* dash = dashOf(*object)) {
            box.dashLine = dash->atQuarterLine ? craft.quarterLine : 0.0f;
            // Past the line a frame ago: the speed seen now is the fast one.
            const bool dashing = tracked && previous->second.along <= box.dashLine;
            // The previous position decides, not the present one. Going from 322 to 318 over a
            // line at 320, the step of -4 is still taken as the slow speed and keeps the factor.
            // One frame later the measured speed already contains the dash, and multiplying again
            // would count it twice.
            box.dashFactor = dashing ? 1.0f : dash->factor;
        }
        seen[object] = Track{object, box.along, box.lift};
        boxes.push_back(box);
    }
}

// Works in two legs, base speed up to the line and dash speed beyond it. From 330 at -4 per frame,
// with the line at 320 and factor 3.5, the line is reached after 2.5 frames; frame 2 gives 322 and
// frame 5 gives 320 - 14 * 2.5 = 285.
float BoxView::alongAt(int frames) const {
    const float step = static_cast<float>(frames);
    // Past this test the velocity is strictly negative, so the division below can't be by zero.
    if (dashFactor == 1.0f || alongVelocity >= 0.0f) {
        return along + alongVelocity * step;
    }
    const float dashVelocity = alongVelocity * dashFactor;
    if (along <= dashLine) {
        return along + dashVelocity * step;
    }
    const float framesToLine = (along - dashLine) / -alongVelocity;
    if (step <= framesToLine) {
        return along + alongVelocity * step;
    }
    return dashLine + dashVelocity * (step - framesToLine);
}

}  // namespace headless
