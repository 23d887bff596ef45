#include "autopilot/AutopilotView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "autopilot/AutopilotEnemies.h"
#include "engine/Component.h"
#include "engine/FieldAccess.h"
#include "player/Bullet3DScript.h"
#include "player/CraftScript.h"
#include "player/Player_1_3DScript.h"
#include "player/Player_2_3DScript.h"

namespace autopilot {

namespace {

// The craft of either mode; the three-lane craft has the same fields and
// lanes in depth besides.
constexpr std::string_view kCraftComponent = game::Player_1_3DScript::kTypeName;
constexpr std::string_view kLaneCraftComponent = game::Player_2_3DScript::kTypeName;

using CraftFields = engine::FieldAccess;

engine::Component* craftComponentOf(const engine::GameObject& object) {
    engine::Component* craft = object.getComponent(kCraftComponent);
    return craft != nullptr ? craft : object.getComponent(kLaneCraftComponent);
}

DepthLanes describeLanes(const CraftFields& fields, const engine::GameObject& object, bool sideMove) {
    DepthLanes lanes;
    lanes.home = fields.get("POS_Z", 0.0f);
    lanes.depth = fields.get("floatZ", object.transform().localPosition.z);
    lanes.changing = fields.get("boolIsChangeLane", false);
    lanes.targetDepth = lanes.changing ? fields.get("floatTargetLane", lanes.depth) : lanes.depth;
    lanes.sideMove = sideMove;
    if (object.collider) {
        lanes.halfDepth = object.collider->size.z * object.transform().localScale.z * 0.5f;
    }
    return lanes;
}


/// Parent space to lane coordinates (see the header).
glm::vec2 toLane(const glm::vec3& inParent, bool sideMove) {
    return sideMove ? glm::vec2(inParent.y, -inParent.x) : glm::vec2(inParent.x, inParent.y);
}

glm::vec2 halvesToLane(const glm::vec3& size, bool sideMove) {
    const glm::vec3 half = size * 0.5f;
    return sideMove ? glm::vec2(half.y, half.x) : glm::vec2(half.x, half.y);
}

struct Bounds {
    float low;
    float high;
};

// The craft's movement bounds along the pressed axis, as the craft gives them.
std::optional<Bounds> liftBounds(const engine::GameObject& object, bool sideMove) {
    const auto* craft = object.getComponent<game::craft::CraftScript>();
    if (craft == nullptr) {
        return std::nullopt;
    }
    const game::craft::MoveBounds bounds = craft->moveBounds();
    return sideMove ? Bounds{-bounds.maxX, -bounds.minX} : Bounds{bounds.minY, bounds.maxY};
}

CraftView describeCraft(const engine::GameObject& object, const CraftFields& fields, bool& sideMove) {
    sideMove = fields.get("SIDE_MOVE", true);
    CraftView craft;
    const glm::vec3 local = object.transform().localPosition;
    const glm::vec2 lane =
        toLane({fields.get("floatX", local.x), fields.get("floatY", local.y), local.z}, sideMove);
    craft.along = lane.x;
    craft.lift = lane.y;

    const glm::vec2 halves =
        object.collider ? halvesToLane(object.collider->size * object.transform().localScale, sideMove)
                        : halvesToLane({fields.get("W", 64.0f), fields.get("H", 64.0f), 0.0f}, sideMove);
    craft.halfAlong = halves.x;
    craft.halfLift = halves.y;

    const float speed = sideMove ? fields.get("SPEED_X", 5.0f) : fields.get("SPEED_Y", 5.0f);
    craft.pressStep = speed;
    craft.releaseStep = speed * 1.5f;
    if (const std::optional<Bounds> bounds = liftBounds(object, sideMove); bounds && bounds->low <= bounds->high) {
        craft.liftMin = bounds->low;
        craft.liftMax = bounds->high;
    }
    const int screenHeight = fields.get("SCREEN_H", 0);
    if (!sideMove && screenHeight > 0) {
        craft.floorLift = fields.get("H", 0.0f) * 0.5f + static_cast<float>(-(screenHeight / 2));
    }
    craft.flyingIn = fields.get("boolIsInitail", false);
    craft.hitPoints = fields.get("floatHP", 3.0f);
    const int screenAlong = sideMove ? fields.get("SCREEN_H", 0) : fields.get("SCREEN_W", 0);
    craft.quarterLine = static_cast<float>(screenAlong / 4);
    craft.fireCounter = fields.get("floatTimeOfBullet", 0.0f);
    craft.fireEvery = fields.get("BULLET_TIME", 0.0f);
    if (object.getComponent(kLaneCraftComponent) != nullptr) {
        craft.lanes = describeLanes(fields, object, sideMove);
        if (craft.lanes->changing) {
            craft.laneFrames = laneChangeFrames(craft.lanes->depth, craft.lanes->targetDepth);
        }
    }
    return craft;
}

glm::mat4 parentToWorld(const engine::GameObject& craft) {
    const engine::GameObject* parent = craft.parent();
    return parent == nullptr ? glm::mat4(1.0f) : parent->worldMatrix();
}

glm::vec3 parentScale(const engine::GameObject& craft) {
    const engine::GameObject* parent = craft.parent();
    return parent == nullptr ? glm::vec3(1.0f) : parent->worldScale();
}

}  // namespace

std::vector<LaneFrame> laneChangeFrames(float from, float to) {
    std::vector<LaneFrame> frames;
    const float step = to > from ? kLaneStep : -kLaneStep;
    // Bounded, so that a depth that is not a number cannot keep it going.
    constexpr int kMostFrames = 64;
    for (float depth = from; depth != to && frames.size() < kMostFrames;) {
        depth = std::abs(to - depth) <= kLaneStep ? to : depth + step;
        frames.push_back({LaneFrame::Input::Still, depth});
    }
    return frames;
}

glm::vec2 LaneSpace::point(const glm::vec3& inWorld) const {
    return toLane(glm::vec3(worldToParent * glm::vec4(inWorld, 1.0f)), sideMove);
}

float LaneSpace::depth(const glm::vec3& inWorld) const { return (worldToParent * glm::vec4(inWorld, 1.0f)).z; }

glm::vec2 LaneSpace::halves(const glm::vec3& worldSize) const {
    return halvesToLane(worldSize / parentScale, sideMove);
}

std::optional<FieldView> FieldReader::read(const engine::World& world) {
    engine::GameObject* craftObject = findCraft(world);
    if (craftObject == nullptr) {
        forget();
        return std::nullopt;
    }
    const CraftFields craftFields(*craftComponentOf(*craftObject));
    FieldView field;
    bool sideMove = true;
    field.craft = describeCraft(*craftObject, craftFields, sideMove);

    const LaneSpace lanes{glm::inverse(parentToWorld(*craftObject)), parentScale(*craftObject), sideMove};
    Tracks seen;
    addBoxes(world, "Obstacle", true, lanes, field.hazards, seen);
    addEnemies(world, lanes, *craftObject, craftFields, field, seen);
    addEnemyBullets(world, lanes, field.hazards, seen);
    addCraftBullets(world, lanes, field);
    addBoxes(world, "Point", false, lanes, field.points, seen);
    tracks_ = std::move(seen);
    return field;
}

void FieldReader::forget() {
    craft_ = {};
    tracks_.clear();
}

engine::GameObject* FieldReader::findCraft(const engine::World& world) {
    if (engine::GameObject* known = craft_.get(); known != nullptr && known->activeInHierarchy()) {
        return known;
    }
    craft_ = {};
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && !object->isDestroyPending() &&
            craftComponentOf(*object) != nullptr) {
            craft_ = object.get();
            return object.get();
        }
    }
    return nullptr;
}

namespace {

bool canTouch(const engine::GameObject& object) {
    return object.collider && object.collider->enabled && !object.isDestroyPending();
}

glm::vec3 colliderCentre(const engine::GameObject& object) {
    return object.worldMatrix() * glm::vec4(object.collider->center, 1.0f);
}

/// Local points of one object's parent space to lane coordinates.
class ParentToLane {
public:
    ParentToLane(const LaneSpace& lanes, const engine::GameObject& object)
        : lanes_(lanes),
          depth_(object.transform().localPosition.z),
          toWorld_(object.parent() == nullptr ? glm::mat4(1.0f) : object.parent()->worldMatrix()),
          // Enemies usually sit in the craft's own space: no matrix then.
          sameSpace_(toWorld_ == glm::mat4(1.0f) && lanes.worldToParent == glm::mat4(1.0f)) {}

    glm::vec2 operator()(glm::vec2 local) const {
        if (sameSpace_) {
            return toLane({local.x, local.y, depth_}, lanes_.sideMove);
        }
        return lanes_.point(toWorld_ * glm::vec4(local.x, local.y, depth_, 1.0f));
    }

private:
    const LaneSpace& lanes_;
    float depth_;
    glm::mat4 toWorld_;
    bool sameSpace_;
};

}  // namespace

BoxView FieldReader::track(const engine::GameObject& object, bool fatal, const LaneSpace& lanes, Tracks& seen) const {
    const glm::vec2 centre = lanes.point(colliderCentre(object));
    const glm::vec2 halves = lanes.halves(object.collider->size * object.worldScale());
    BoxView box;
    box.along = centre.x;
    box.lift = centre.y;
    box.halfAlong = halves.x;
    box.halfLift = halves.y;
    box.depth = lanes.depth(colliderCentre(object));
    box.halfDepth = object.collider->size.z * object.worldScale().z / lanes.parentScale.z * 0.5f;
    box.fatal = fatal;
    const auto previous = tracks_.find(&object);
    if (previous != tracks_.end() && previous->second.object.get() == &object) {
        box.alongVelocity = box.along - previous->second.along;
        box.liftVelocity = box.lift - previous->second.lift;
    }
    seen[&object] = Track{const_cast<engine::GameObject*>(&object), box.along, box.lift};
    return box;
}

void FieldReader::addBoxes(const engine::World& world, std::string_view tag, bool fatal, const LaneSpace& lanes,
                           std::vector<BoxView>& boxes, Tracks& seen) const {
    for (engine::GameObject* object : world.findWithTag(tag)) {
        if (canTouch(*object)) {
            boxes.push_back(track(*object, fatal, lanes, seen));
        }
    }
}

void FieldReader::addEnemies(const engine::World& world, const LaneSpace& lanes, const engine::GameObject& craft,
                             const engine::FieldAccess& craftFields, FieldView& field, Tracks& seen) const {
    const glm::vec3 craftLocal = craft.transform().localPosition;
    const ForecastContext context{
        {craftFields.get("floatX", craftLocal.x), craftFields.get("floatY", craftLocal.y)},
        craftFields.get("SCREEN_W", 0),
        craftFields.get("SCREEN_H", 0),
        kForecastFrames};
    for (engine::GameObject* object : world.findWithTag("Enemy")) {
        if (!canTouch(*object)) {
            continue;
        }
        BoxView box = track(*object, false, lanes, seen);
        const std::optional<EnemyForecast> forecast = forecastEnemy(*object, context);
        if (forecast) {
            box.enemyId = field.enemyCount++;
            box.hitPoints = forecast->hitPoints;
            // The collider may sit off the object's origin: keep that offset.
            const ParentToLane toLane(lanes, *object);
            const glm::vec3 local = object->transform().localPosition;
            const glm::vec2 offset = glm::vec2(box.along, box.lift) - toLane({local.x, local.y});
            box.followsPath = true;
            box.path.reserve(forecast->placements.size());
            for (const glm::vec2& placement : forecast->placements) {
                box.path.push_back(toLane(placement) + offset);
            }
            for (const EnemyShot& shot : forecast->shots) {
                ShotView view{shot.frame, box.enemyId, toLane(shot.muzzle), shot.speed};
                view.depth = box.depth;
                field.shots.push_back(view);
            }
        }
        field.hazards.push_back(std::move(box));
    }
}

void FieldReader::addEnemyBullets(const engine::World& world, const LaneSpace& lanes, std::vector<BoxView>& boxes,
                                  Tracks& seen) const {
    for (engine::GameObject* object : world.findWithTag("Bullet_Enemy")) {
        if (!canTouch(*object)) {
            continue;
        }
        BoxView box = track(*object, false, lanes, seen);
        // A bullet flies straight from its first frame: take its speeds
        // rather than wait a frame to see it move.
        if (engine::Component* bullet = object->getComponent(game::Bullet3DScript::kTypeName)) {
            const engine::FieldAccess fields(*bullet);
            const ParentToLane toLane(lanes, *object);
            const glm::vec3 local = object->transform().localPosition;
            const glm::vec2 from{local.x, local.y};
            const glm::vec2 step{-fields.get("SPEED_X", 0.0f), -fields.get("SPEED_Y", 0.0f)};
            const glm::vec2 velocity = toLane(from + step) - toLane(from);
            box.alongVelocity = velocity.x;
            box.liftVelocity = velocity.y;
        }
        boxes.push_back(box);
    }
}

void FieldReader::addCraftBullets(const engine::World& world, const LaneSpace& lanes, FieldView& field) const {
    for (engine::GameObject* object : world.findWithTag("Bullet_Player")) {
        engine::Component* bullet = object->getComponent(game::Bullet3DScript::kTypeName);
        if (!canTouch(*object) || bullet == nullptr) {
            continue;
        }
        const engine::FieldAccess fields(*bullet);
        const ParentToLane toLane(lanes, *object);
        const glm::vec3 local = object->transform().localPosition;
        const glm::vec2 from{local.x, local.y};
        const glm::vec2 step{-fields.get("SPEED_X", 0.0f), -fields.get("SPEED_Y", 0.0f)};
        const glm::vec2 centre = toLane(from);
        field.craftBullets.push_back({centre, toLane(from + step) - centre, local.z});
    }
}

float BoxView::alongAt(int frames) const {
    const float step = static_cast<float>(frames);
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

}  // namespace autopilot
