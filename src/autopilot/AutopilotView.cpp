/*
 * Turns the scene into a FieldView in lane coordinates, once per frame. FieldReader::read finds
 * the craft, describes it, sorts the tagged objects into lists and converts each list into boxes,
 * shots and bullets through a LaneSpace built from the craft's parent. Speeds come from comparing
 * positions with those stored in the previous read, so `tracks_` must stay untouched and sorted
 * while `seen_` fills, and the two change places at the end. Enemies with a forecast also get a
 * path and coming shots, and bullets take their speed from their script. The remaining functions
 * work out the frames of a lane change and where a box will be after some frames.
 */
#include "autopilot/AutopilotView.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <cmath>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "autopilot/AutopilotEnemies.h"
#include "engine/Component.h"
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

using CraftFields = game::craft::CraftState;

// The single-lane component wins if an object has both. Null means the object is no craft, which
// is the test findCraft relies on.
engine::Component* craftComponentOf(const engine::GameObject& object) {
    engine::Component* craft = object.getComponent(kCraftComponent);
    return craft != nullptr ? craft : object.getComponent(kLaneCraftComponent);
}

/// The lane craft's own state: `laneCraft` is none when the craft read is
/// the single-lane one.
DepthLanes describeLanes(const CraftFields& fields, const game::Player_2_3DScript* laneCraft,
                         const engine::GameObject& object, bool sideMove) {
    DepthLanes lanes;
    lanes.home = fields.POS_Z;
    lanes.depth = fields.floatZ;
    lanes.changing = laneCraft != nullptr && laneCraft->changingLane();
    // Outside a lane change the target equals the current depth, so it can be read without looking
    // at `changing` first.
    lanes.targetDepth = lanes.changing ? laneCraft->targetLane() : lanes.depth;
    lanes.sideMove = sideMove;
    // Without a collider the default half depth of DepthLanes stays. The local scale is the right
    // one here, as depths are measured in the craft's parent's space.
    if (object.collider) {
        lanes.halfDepth = object.collider->size.z * object.transform().localScale.z * 0.5f;
    }
    return lanes;
}


/// Parent space to lane coordinates (see the header).
glm::vec2 toLane(const glm::vec3& inParent, bool sideMove) {
    // With side move a press lowers x, hence the minus that makes lift grow: x 30, y 200 becomes
    // along 200, lift -30.
    return sideMove ? glm::vec2(inParent.y, -inParent.x) : glm::vec2(inParent.x, inParent.y);
}

// Extents have no direction, so the axes are swapped as in toLane but without its minus.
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
    // Negating x also swaps the ends: minX -100 and maxX 300 give low -300 and high 100.
    return sideMove ? Bounds{-bounds.maxX, -bounds.minX} : Bounds{bounds.minY, bounds.maxY};
}

// `sideMove` is an output, set before anything is converted, and read needs it afterwards for its
// LaneSpace. The component must be a CraftScript: the cast to a reference throws otherwise.
CraftView describeCraft(const engine::GameObject& object, const engine::Component& component, bool& sideMove) {
    const CraftFields& fields = dynamic_cast<const game::craft::CraftScript&>(component).craftState();
    sideMove = fields.SIDE_MOVE;
    CraftView craft;
    const glm::vec3 local = object.transform().localPosition;
    // The position comes from the craft's own fields rather than its transform. The z passed along
    // has no effect, as toLane drops it.
    const glm::vec2 lane = toLane({fields.floatX, fields.floatY, local.z}, sideMove);
    craft.along = lane.x;
    craft.lift = lane.y;

    // Both branches pass full sizes, which halvesToLane halves. W and H stand in when there is no
    // collider.
    const glm::vec2 halves =
        object.collider ? halvesToLane(object.collider->size * object.transform().localScale, sideMove)
                        : halvesToLane({fields.W, fields.H, 0.0f}, sideMove);
    craft.halfAlong = halves.x;
    craft.halfLift = halves.y;

    const float speed = sideMove ? fields.SPEED_X : fields.SPEED_Y;
    craft.pressStep = speed;
    // Sinking is half as fast again as rising: a speed of 5 gives 5 up and 7.5 down per frame.
    craft.releaseStep = speed * 1.5f;
    // Missing or reversed bounds leave the huge defaults in place, which the target choice
    // recognises as an unknown range.
    if (const std::optional<Bounds> bounds = liftBounds(object, sideMove); bounds && bounds->low <= bounds->high) {
        craft.liftMin = bounds->low;
        craft.liftMax = bounds->high;
    }
    const int screenHeight = fields.SCREEN_H;
    if (!sideMove && screenHeight > 0) {
        // The lift of the craft's middle when its lower edge is on the bottom line, with lift 0 at
        // mid-screen. The halving is in whole numbers: H 64 and a height of 1281 give 32 - 640 =
        // -608.
        craft.floorLift = fields.H * 0.5f + static_cast<float>(-(screenHeight / 2));
    }
    craft.flyingIn = fields.boolIsInitail;
    craft.hitPoints = fields.floatHP;
    const int screenAlong = sideMove ? fields.SCREEN_H : fields.SCREEN_W;
    // Divided as integers before the conversion, so a length of 1282 gives 320, not 320.5.
    craft.quarterLine = static_cast<float>(screenAlong / 4);
    craft.fireCounter = fields.floatTimeOfBullet;
    craft.fireEvery = fields.BULLET_TIME;
    if (object.getComponent(kLaneCraftComponent) != nullptr) {
        craft.lanes = describeLanes(fields, dynamic_cast<const game::Player_2_3DScript*>(&component), object, sideMove);
        // Only a change under way fills `laneFrames`. Left empty, they make depthAt return the
        // present depth for every frame.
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

// Each entry holds the depth after that frame. The last step is cut short to land exactly on `to`,
// which is what ends the loop: a distance of two and a half steps gives three frames. Equal depths
// give none.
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

// The 1 in the fourth component makes the parent's translation count, as it must for a position.
glm::vec2 LaneSpace::point(const glm::vec3& inWorld) const {
    return toLane(glm::vec3(worldToParent * glm::vec4(inWorld, 1.0f)), sideMove);
}

float LaneSpace::depth(const glm::vec3& inWorld) const { return (worldToParent * glm::vec4(inWorld, 1.0f)).z; }

// A size has no position, so only the parent's scale is undone, not its whole matrix.
glm::vec2 LaneSpace::halves(const glm::vec3& worldSize) const {
    return halvesToLane(worldSize / parentScale, sideMove);
}

const FieldView* FieldReader::read(const engine::World& world) {
    engine::GameObject* craftObject = findCraft(world);
    if (craftObject == nullptr) {
        // Dropping the tracks as well means that, once a craft is found again, everything starts
        // out still instead of being compared with positions from long ago.
        forget();
        return nullptr;
    }
    // Not null: findCraft only remembers objects on which craftComponentOf found something.
    const engine::Component& craftComponent = *craftComponentOf(*craftObject);
    FieldView& field = field_;
    // The view is a member refilled in place, so the pointer from the previous read now shows the
    // new frame.
    field.hazards.clear();
    field.points.clear();
    field.shots.clear();
    field.craftBullets.clear();
    field.enemyCount = 0;
    bool sideMove = true;
    field.craft = describeCraft(*craftObject, craftComponent, sideMove);

    // Needs the `sideMove` that describeCraft has just set. All boxes below go through this one
    // conversion.
    const LaneSpace lanes{glm::inverse(parentToWorld(*craftObject)), parentScale(*craftObject), sideMove};
    gatherTagged(world);
    // Parent matrices hold for one read only, since parents may move between frames.
    parentWorlds_.clear();
    seen_.clear();
    // Walls, then enemies, then enemy bullets: the order FieldView promises for `hazards`.
    addBoxes(tagged_.walls, true, lanes, field.hazards);
    addEnemies(lanes, craftComponent, field);
    addEnemyBullets(lanes, field.hazards);
    addCraftBullets(lanes, field);
    addBoxes(tagged_.points, false, lanes, field.points);
    // Next frame's track looks objects up by binary search, so the list must be sorted before it
    // becomes `tracks_`. The swap keeps both arrays' storage, and the old entries are cleared at
    // the next read.
    std::sort(seen_.begin(), seen_.end(), byAddress);
    std::swap(tracks_, seen_);
    return &field;
}

void FieldReader::gatherTagged(const engine::World& world) {
    // Matched index by index with kTags below: a tag added or moved in one must be added or moved
    // in the other.
    std::vector<engine::GameObject*>* const lists[] = {&tagged_.walls, &tagged_.enemies, &tagged_.enemyBullets,
                                                       &tagged_.craftBullets, &tagged_.points};
    for (std::vector<engine::GameObject*>* list : lists) {
        list->clear();
    }
    // In the world's order within each tag, as World::findWithTag lists them.
    static constexpr std::string_view kTags[] = {"Obstacle", "Enemy", "Bullet_Enemy", "Bullet_Player", "Point"};
    for (const auto& object : world.objects()) {
        const std::string_view tag = object->tag();
        for (std::size_t index = 0; index < std::size(kTags); ++index) {
            if (tag == kTags[index]) {
                if (object->activeInHierarchy()) {
                    lists[index]->push_back(object.get());
                }
                // An object has one tag, so the search ends at the match even when the object is
                // inactive and was not listed.
                break;
            }
        }
    }
}

void FieldReader::forget() {
    craft_ = {};
    tracks_.clear();
}

// std::less orders any two pointers consistently, which a plain < does not guarantee for unrelated
// objects.
bool FieldReader::byAddress(const Track& a, const Track& b) { return std::less<>()(a.address, b.address); }

// The craft found earlier is kept while it is active, which spares the scan in most frames.
// Otherwise the first active object with a craft component that is not about to be destroyed takes
// its place.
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

// Also the guard for track and colliderCentre, which use the collider without checking that there
// is one.
bool canTouch(const engine::GameObject& object) {
    return object.collider && object.collider->enabled && !object.isDestroyPending();
}

/// Local points of one object's parent space to lane coordinates.
class ParentToLane {
public:
    // Keeps a reference to `lanes`, which must outlive it, but copies the matrix, because a
    // reference from parentWorld may not survive the next call. The object's depth is fixed here,
    // so later calls need only x and y.
    ParentToLane(const LaneSpace& lanes, const engine::GameObject& object, const glm::mat4& parentToWorld)
        : lanes_(lanes),
          depth_(object.transform().localPosition.z),
          toWorld_(parentToWorld),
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

// The reference points into a vector that may reallocate when another parent is added: use or copy
// it before the next call.
const glm::mat4& FieldReader::parentWorld(const engine::GameObject& object) {
    static const glm::mat4 kIdentity(1.0f);
    const engine::GameObject* parent = object.parent();
    if (parent == nullptr) {
        return kIdentity;
    }
    for (const auto& [known, world] : parentWorlds_) {
        if (known == parent) {
            return world;
        }
    }
    return parentWorlds_.emplace_back(parent, parent->worldMatrix()).second;
}

glm::vec3 FieldReader::colliderCentre(const engine::GameObject& object) {
    // GameObject::worldMatrix, with the parent's matrix worked out once a frame.
    const glm::mat4 local = object.transform().localMatrix();
    const glm::mat4 world = object.parent() == nullptr ? local : parentWorld(object) * local;
    return world * glm::vec4(object.collider->center, 1.0f);
}

// Call it once per object and read, after canTouch. It measures the box, takes its speed from last
// frame's track and records this frame's position for the next read.
BoxView FieldReader::track(const engine::GameObject& object, bool fatal, const LaneSpace& lanes) {
    const glm::vec3 worldCentre = colliderCentre(object);
    const glm::vec3 worldScale = object.worldScale();
    const glm::vec2 centre = lanes.point(worldCentre);
    const glm::vec2 halves = lanes.halves(object.collider->size * worldScale);
    BoxView box;
    box.along = centre.x;
    box.lift = centre.y;
    box.halfAlong = halves.x;
    box.halfLift = halves.y;
    box.depth = lanes.depth(worldCentre);
    // The z counterpart of LaneSpace::halves: size 32, world scale 2 and parent scale 2 give 16.
    box.halfDepth = object.collider->size.z * worldScale.z / lanes.parentScale.z * 0.5f;
    box.fatal = fatal;
    // Only the address matters to byAddress, so the rest of the key stays empty.
    const Track key{&object, {}, 0.0f, 0.0f};
    const auto previous = std::lower_bound(tracks_.begin(), tracks_.end(), key, byAddress);
    // The address alone is not enough, as a new object may be created where an old one was; the
    // handle tells them apart. Without a match both speeds stay 0.
    if (previous != tracks_.end() && previous->address == &object && previous->object.get() == &object) {
        // From along 300 last frame to 295 now gives -5, that is, towards the craft.
        box.alongVelocity = box.along - previous->along;
        box.liftVelocity = box.lift - previous->lift;
    }
    seen_.push_back(Track{&object, const_cast<engine::GameObject*>(&object), box.along, box.lift});
    return box;
}

void FieldReader::addBoxes(const std::vector<engine::GameObject*>& objects, bool fatal, const LaneSpace& lanes,
                           std::vector<BoxView>& boxes) {
    for (engine::GameObject* object : objects) {
        if (canTouch(*object)) {
            boxes.push_back(track(*object, fatal, lanes));
        }
    }
}

void FieldReader::addEnemies(const LaneSpace& lanes, const engine::Component& craftComponent, FieldView& field) {
    const CraftFields& craftFields = dynamic_cast<const game::craft::CraftScript&>(craftComponent).craftState();
    const ForecastContext context{
        {craftFields.floatX, craftFields.floatY}, craftFields.SCREEN_W, craftFields.SCREEN_H, kForecastFrames};
    for (engine::GameObject* object : tagged_.enemies) {
        if (!canTouch(*object)) {
            continue;
        }
        BoxView box = track(*object, false, lanes);
        std::optional<EnemyForecast> forecast = forecastEnemy(*object, context);
        if (forecast) {
            // Only enemies with a forecast are numbered: if the second of three has none, the ids
            // are 0, -1 and 1 and `enemyCount` is 2. Without a forecast the box keeps just its
            // measured speed.
            box.enemyId = field.enemyCount++;
            box.hitPoints = forecast->hitPoints;
            // The collider may sit off the object's origin: keep that offset.
            const ParentToLane toLane(lanes, *object, parentWorld(*object));
            const glm::vec3 local = object->transform().localPosition;
            // With the origin at along 400 and the collider's centre at 396, the offset is -4 and
            // is added to every placement, so that the path follows the collider and not the
            // origin.
            const glm::vec2 offset = glm::vec2(box.along, box.lift) - toLane({local.x, local.y});
            box.followsPath = true;
            // Placed in lane coordinates where they lie.
            box.path = std::move(forecast->placements);
            for (glm::vec2& placement : box.path) {
                placement = toLane(placement) + offset;
            }
            for (const EnemyShot& shot : forecast->shots) {
                // The muzzle is converted like the placements but without the collider's offset.
                // The id ties the shot to its enemy, so that it can be dropped if that enemy dies
                // first.
                ShotView view{shot.frame, box.enemyId, toLane(shot.muzzle), shot.speed};
                view.depth = box.depth;
                field.shots.push_back(view);
            }
        }
        field.hazards.push_back(std::move(box));
    }
}

namespace {

// Null when the object has no such component; callers must check.
const game::Bullet3DScript* bulletOn(const engine::GameObject& object) {
    return dynamic_cast<const game::Bullet3DScript*>(object.getComponent(game::Bullet3DScript::kTypeName));
}

}  // namespace

void FieldReader::addEnemyBullets(const LaneSpace& lanes, std::vector<BoxView>& boxes) {
    for (engine::GameObject* object : tagged_.enemyBullets) {
        if (!canTouch(*object)) {
            continue;
        }
        BoxView box = track(*object, false, lanes);
        // A bullet flies straight from its first frame: take its speeds
        // rather than wait a frame to see it move.
        if (const game::Bullet3DScript* bullet = bulletOn(*object)) {
            const ParentToLane toLane(lanes, *object, parentWorld(*object));
            const glm::vec3 local = object->transform().localPosition;
            const glm::vec2 from{local.x, local.y};
            // The bullet's speeds count towards smaller coordinates: a speedX of 20 moves it by
            // -20 in x each frame.
            const glm::vec2 step{-bullet->speedX(), -bullet->speedY()};
            // Subtracting two converted points cancels the parent's translation and leaves its
            // rotation and scale, which is what a velocity needs. It replaces the speed that track
            // measured.
            const glm::vec2 velocity = toLane(from + step) - toLane(from);
            box.alongVelocity = velocity.x;
            box.liftVelocity = velocity.y;
        }
        boxes.push_back(box);
    }
}

// These bullets are not tracked: their speed comes from the script alone, so an object without one
// is left out.
void FieldReader::addCraftBullets(const LaneSpace& lanes, FieldView& field) {
    for (engine::GameObject* object : tagged_.craftBullets) {
        const game::Bullet3DScript* bullet = bulletOn(*object);
        if (!canTouch(*object) || bullet == nullptr) {
            continue;
        }
        const ParentToLane toLane(lanes, *object, parentWorld(*object));
        const glm::vec3 local = object->transform().localPosition;
        const glm::vec2 from{local.x, local.y};
        const glm::vec2 step{-bullet->speedX(), -bullet->speedY()};
        const glm::vec2 centre = toLane(from);
        field.craftBullets.push_back({centre, toLane(from + step) - centre, local.z});
    }
}

// Uses only the speeds and the dash, not `path`. A box that does not dash, or is not coming
// towards the craft, moves evenly.
float BoxView::alongAt(int frames) const {
    const float step = static_cast<float>(frames);
    if (dashFactor == 1.0f || alongVelocity >= 0.0f) {
        return along + alongVelocity * step;
    }
    const float dashVelocity = alongVelocity * dashFactor;
    if (along <= dashLine) {
        return along + dashVelocity * step;
    }
    // The speed is negative here, so the division is sound. From along 330 at -5 with the line at
    // 320 and factor 2, the line is reached after 2 frames, and after 5 frames the box is at 320 -
    // 10 * 3 = 290.
    const float framesToLine = (along - dashLine) / -alongVelocity;
    if (step <= framesToLine) {
        return along + alongVelocity * step;
    }
    return dashLine + dashVelocity * (step - framesToLine);
}

}  // namespace autopilot
