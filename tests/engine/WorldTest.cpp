/*
 * Drives an engine world through a headless platform and checks how it treats hooks, destruction,
 * scene loads, templates, buttons, contacts, waits and program-wide values. Apart from the last
 * test, which uses a bare component registry, the tests build a platform from probeConfig, arrange
 * the world, advance it with step or stepFrames and then read the result. Many of them read the
 * journal, where Probe components note their hooks as "Name.Hook". Destruction and scene loads
 * take effect only within a step, so which side of a step a check stands on is part of what it
 * proves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "EngineFixture.h"
#include "engine/Subscriptions.h"

namespace enginetest {
namespace {

using engine::GameObject;

// Registering Probe is what lets the scene and template JSON below name a component of type
// "Probe". The folders come from the given DataFolder, so that must outlive the platform built
// from this configuration.
headless::PlatformConfig probeConfig(const DataFolder& data) {
    headless::PlatformConfig config;
    config.scenesDir = data.scenes();
    config.templatesDir = data.templates();
    config.registerComponents = [](engine::ComponentRegistry& registry) { registry.add<Probe>(); };
    return config;
}

// GoogleTest makes a new fixture object for each test, so the journal starts empty and no scene
// file carries over. The platforms are locals of the test bodies and are destroyed before these
// members, which matters because probes keep a raw pointer to the journal.
class WorldTest : public ::testing::Test {
protected:
    DataFolder data;
    std::vector<std::string> journal;

    // Builds the component by hand because addComponent runs Awake and OnEnable before it returns,
    // and a journal set afterwards would miss both. Ownership passes to the object, so the
    // returned reference is good only until that object is destroyed.
    Probe& probe(engine::World& world, const std::string& name) {
        GameObject& object = world.createObject(name);
        auto created = std::make_unique<Probe>();
        created->journal = &journal;  // before Awake, as a scene's fields are
        return static_cast<Probe&>(object.addComponent(std::move(created)));
    }
};

// Awake and OnEnable are due as soon as the component is added, before any step. The first step
// then adds Start and Update, the second only Update, which gives five entries and shows that
// Start is not repeated.
TEST_F(WorldTest, HooksRunInFrameOrderAndStartPrecedesTheFirstUpdate) {
    headless::Platform platform(probeConfig(data));
    probe(platform.world(), "A");
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    platform.step();
    platform.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& victim = probe(world, "Victim");
    GameObject& child = world.createObject("Child");
    child.setParent(&victim.gameObject(), false);
    // The Ref handles are what gets read after the step. The plain references victim and child
    // dangle by then, so they may be used only before it.
    const engine::Ref<GameObject> objectRef(&victim.gameObject());
    const engine::Ref<Probe> componentRef(&victim);
    const engine::Ref<GameObject> childRef(&child);

    world.destroy(victim.gameObject());
    world.destroy(victim.gameObject());  // a second request does nothing
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(world.find("Victim"), &victim.gameObject()) << "still found until the frame ends";
    platform.step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(world.find("Victim"), nullptr);
    // Two requests were made for the victim, yet its hook may run only once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Victim.OnDestroy"), 1);
}

// The second object is asked for while the flush is already running the first one's OnDestroy, so
// the flush has to pick up requests that arrive during its own work. One step must be enough for
// both objects and for the child, which nobody asks for directly.
TEST_F(WorldTest, AnObjectDestroyedFromAnotherOnDestroyGoesInTheSameFlushWithItsHooks) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& first = probe(world, "First");
    Probe& second = probe(world, "Second");
    GameObject& child = world.createObject("SecondChild");
    child.setParent(&second.gameObject(), false);
    const engine::Ref<GameObject> childRef(&child);
    first.target = &second.gameObject();
    first.destroyTargetWhenDestroyed = true;

    world.destroy(first.gameObject());
    platform.step();
    EXPECT_EQ(world.find("Second"), nullptr);
    EXPECT_FALSE(childRef) << "the child goes with it instead of becoming a root";
    // Exactly one of each hook: an object added to a running flush must neither skip OnDisable nor
    // be processed twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Second.OnDisable"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Second.OnDestroy"), 1);
}

// The first load proves that the mark holds, since the object is still used after it. Then a
// destroy request and a load are pending for the same step, and the keep mark must not rescue the
// object from the request.
TEST_F(WorldTest, AKeptObjectAskedToGoIsStillDestroyedAcrossASceneLoad) {
    data.scene("Next", R"({"objects":[{"name":"Fresh"}]})");
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& kept = probe(world, "Kept");
    world.keepAcrossLoads(kept.gameObject());
    world.loadScene("Next");
    platform.step();
    world.destroy(kept.gameObject());
    world.loadScene("Next");
    platform.step();
    EXPECT_EQ(world.find("Kept"), nullptr);
    // A count of one shows that the load and the destroy request do not both run the hook.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Kept.OnDestroy"), 1);
}

TEST_F(WorldTest, FindSeesOnlyActiveObjects) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    GameObject& wall = world.createObject("Wall");
    wall.setTag("Obstacle");
    GameObject& holder = world.createObject("Holder");
    GameObject& hidden = world.createObject("Hidden");
    hidden.setTag("Obstacle");
    hidden.setParent(&holder, false);
    // Only the parent is switched off. Hidden keeps its own active flag, so the searches must take
    // the ancestors into account.
    holder.setActive(false);

    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_EQ(world.findWithTag("Obstacle"), std::vector<GameObject*>{&wall});
    wall.setActive(false);
    EXPECT_FALSE(world.anyActiveWithTag("Obstacle"));
    // The wall stays off, so the true result can come only from Hidden, active again through its
    // parent.
    holder.setActive(true);
    EXPECT_TRUE(world.anyActiveWithTag("Obstacle"));
}

// Follows two loads in a row: First belongs to scene One and must go with it, while Keeper carries
// the keep mark from its JSON and must still be there in Two.
TEST_F(WorldTest, SceneLoadReplacesTheSceneButKeepsMarkedObjects) {
    data.scene("One", R"({"objects":[{"name":"First","components":[{"type":"Probe"}]},
                                     {"name":"Keeper","keepAcrossLoads":true}]})");
    data.scene("Two", R"({"objects":[{"name":"Second"}]})");
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    std::vector<std::string> loads;
    // Held in a variable for the whole test, since dropping the subscription would end the calls.
    // It is declared after the list and the platform, so it is released before either of them.
    const engine::Subscription recordLoads = world.onSceneLoaded([&](const std::string& name) { loads.push_back(name); });

    world.loadScene("One");
    EXPECT_EQ(world.find("First"), nullptr) << "a load waits for the next frame";
    platform.step();
    ASSERT_NE(world.find("First"), nullptr);
    world.loadScene("Two");
    world.loadScene("Nowhere");  // refused: the request for Two stands
    platform.step();
    EXPECT_EQ(world.activeSceneName(), "Two");
    EXPECT_EQ(world.find("First"), nullptr);
    EXPECT_NE(world.find("Keeper"), nullptr);
    EXPECT_NE(world.find("Second"), nullptr);
    EXPECT_EQ(loads, (std::vector<std::string>{"One", "Two"}));
    // Stops the test here if the log is empty, because calling back() on an empty container is
    // undefined.
    ASSERT_FALSE(platform.log().lines().empty());
    EXPECT_NE(platform.log().lines().back().find("Nowhere"), std::string::npos);
}

// The root's own placement (5,5,5) and its 90 degree turn are dropped on instantiation, while the
// child's local position (1,2,3) is kept. Two copies are made so that a reference resolved to the
// wrong copy would show: the second one's target must have the second root as its parent, not the
// first.
TEST_F(WorldTest, InstantiateCopiesTheTemplateAtTheOriginAndWiresInnerReferences) {
    data.objectTemplate("Pair", R"({"name":"Pair","position":[5,5,5],"rotation":[0,90,0],
        "components":[{"type":"Probe","fields":{"target":"Inner","count":7}}],
        "children":[{"name":"Inner","position":[1,2,3]}]})");
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    const engine::Template pair = world.scenes().objectTemplate("Pair");
    GameObject& first = world.instantiate(pair);
    GameObject& second = world.instantiate(pair);

    EXPECT_EQ(first.transform().localPosition, glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(first.transform().localRotation, glm::quat(1, 0, 0, 0));
    const Probe* copy = second.getComponent<Probe>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->count, 7);
    ASSERT_TRUE(copy->target);
    EXPECT_EQ(copy->target->parent(), &second) << "a copy's references point into the same copy";
    EXPECT_EQ(copy->target->transform().localPosition, glm::vec3(1, 2, 3));
}

// Both bindings act on the same counter: the argument 10 plus 1 gives 11, so a total of 11 means
// each ran once. A disabled button must leave that total alone.
TEST_F(WorldTest, ButtonPressesCallEveryBindingUnlessTheButtonIsDisabled) {
    data.scene("Menu", R"({"objects":[
        {"name":"Controller","components":[{"type":"Probe"}]},
        {"name":"Go","rect":{},"button":{"onClick":[
            {"target":"Controller.Probe","handler":"Press"},
            {"target":"Controller.Probe","handler":"PressWith","argument":10}]}}]})");
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    world.loadScene("Menu");
    platform.step();
    Probe* controller = world.find("Controller")->getComponent<Probe>();

    EXPECT_TRUE(world.pressButton("Go"));
    platform.step();
    EXPECT_EQ(controller->pressed, 11);
    world.find("Go")->button->interactable = false;
    world.pressButton("Go");
    platform.step();
    EXPECT_EQ(controller->pressed, 11);
    EXPECT_FALSE(world.pressButton("Controller")) << "an object without a button cannot be pressed";
}

// Only the mover has a rigidbody, yet both sides must hear of the contact. The boxes start 300
// units apart, far more than their size of 32, so the first step settles the starting positions
// without a hit.
TEST_F(WorldTest, ContactsReachBothSidesOnceAndStopWhenAColliderIsSwitchedOff) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& mover = probe(world, "Mover");
    mover.gameObject().collider = engine::BoxCollider{{}, glm::vec3(32.0f), true};
    mover.gameObject().body = engine::Rigidbody{};
    Probe& wall = probe(world, "Wall");
    wall.gameObject().collider = engine::BoxCollider{{}, glm::vec3(32.0f), true};
    wall.gameObject().transform().localPosition = {300.0f, 0.0f, 0.0f};
    platform.step();
    journal.clear();

    // 600 units in one frame: passes right through the wall.
    mover.gameObject().transform().localPosition = {600.0f, 0.0f, 0.0f};
    // Neither end of the move touches the wall, as 0 and 600 are both 300 units from it. The hit
    // can be found only by testing the path between the two positions.
    platform.step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mover.Hit Wall"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Wall.Hit Mover"), 1);

    journal.clear();
    // The mover now lands exactly on the wall, so the switched-off collider is the only thing that
    // prevents a hit.
    mover.gameObject().transform().localPosition = {300.0f, 0.0f, 0.0f};
    wall.gameObject().collider->enabled = false;
    platform.step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mover.Hit Wall"), 0);
}

// Contacts are remembered between frames so that a lasting touch is reported once. This guards
// against that memory being keyed by slot alone: New would then pass for Old, still touching, and
// its begin would never be reported.
TEST_F(WorldTest, AnObjectMadeWhereATouchingOneWentBeginsAContactOfItsOwn) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    // The return type is spelled out because a lambda would otherwise deduce a plain GameObject
    // and try to copy it.
    const auto addBox = [&](const std::string& name) -> GameObject& {
        GameObject& object = probe(world, name).gameObject();
        object.collider = engine::BoxCollider{{}, glm::vec3(32.0f), true};
        return object;
    };
    GameObject& mover = addBox("Mover");
    mover.body = engine::Rigidbody{};
    // The request does not remove the object yet. It still takes part in the coming step, which is
    // what puts its contact with the mover on record.
    world.destroy(addBox("Old"));
    platform.step();  // the two touch in this step; "Old" goes at its end
    journal.clear();

    // The newcomer takes the registry slot "Old" left, in the same place.
    addBox("New");
    platform.step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mover.Hit New"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "New.Hit Mover"), 1);
}

// A box under a parent stands where the object's world matrix puts its
// collider's centre, whether that centre is the object's own or off it.
TEST_F(WorldTest, AChildsContactBoxFollowsItsParentsPlacement) {
    struct Case {
        const char* what;
        glm::vec3 parentPosition;
        glm::vec3 parentTurn;  // Euler degrees
        glm::vec3 parentScale;
        glm::vec3 childPosition;
        glm::vec3 colliderCentre;
    };
    // Each row adds one more part of the transform. With the moved parent the child ends at
    // (200+30, 50, 0) = (230, 50, 0); the quarter turn takes it from the x axis onto the y axis.
    // In the last row the centre (6,-4) is doubled and tripled by the parent's scale to (12,-12)
    // before the turn, so leaving it out would misplace the box by about 17 units.
    const Case cases[] = {
        {"a root", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {120, -40, 0}, {0, 0, 0}},
        {"moved parent", {200, 50, 0}, {0, 0, 0}, {1, 1, 1}, {30, 0, 0}, {0, 0, 0}},
        {"turned parent", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {100, 0, 0}, {0, 0, 0}},
        {"scaled, turned and moved parent", {-60, 20, 0}, {0, 0, 30}, {2, 3, 1}, {40, 25, 0}, {0, 0, 0}},
        {"centre off the object", {-60, 20, 0}, {0, 0, 30}, {2, 3, 1}, {40, 25, 0}, {6, -4, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The journal belongs to the fixture, not to the platform, so the hits of the previous row
        // would otherwise be counted again.
        journal.clear();
        headless::Platform platform(probeConfig(data));
        engine::World& world = platform.world();
        GameObject& parent = world.createObject("Parent");
        parent.transform().localPosition = test.parentPosition;
        parent.transform().localRotation = engine::eulerToQuat(test.parentTurn);
        parent.transform().localScale = test.parentScale;
        GameObject& child = probe(world, "Child").gameObject();
        child.setParent(&parent, false);
        child.transform().localPosition = test.childPosition;
        // Both boxes are kept very small, so that a box placed a few units wrong is missed instead
        // of being hit by luck.
        child.collider = engine::BoxCollider{test.colliderCentre, glm::vec3(2.0f), true};
        GameObject& dot = probe(world, "Dot").gameObject();
        dot.collider = engine::BoxCollider{{}, glm::vec3(1.0f), true};
        dot.body = engine::Rigidbody{};
        // The fourth component 1 makes the matrix apply its translation too; with 0 the point
        // would only be turned and scaled.
        const glm::vec3 centre = glm::vec3(child.worldMatrix() * glm::vec4(test.colliderCentre, 1.0f));
        const glm::vec3 aside = centre + glm::vec3(0.0f, 0.0f, 50.0f);

        // Moving along z from far aside to the centre: a begin only at the end.
        dot.transform().localPosition = aside;
        platform.step();
        dot.transform().localPosition = centre + glm::vec3(0.0f, 0.0f, 20.0f);
        // Still 20 units short along z and already right in x and y, so a hit here would mean that
        // the box reaches too far or that the contact begins too early.
        platform.step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Dot.Hit Child"), 0);
        dot.transform().localPosition = centre;
        platform.step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Dot.Hit Child"), 1);
    }
}

// The frame wait adds 1 and the wait in seconds adds 10, so the total tells which of them ran. The
// frame wait is due in step 2, the other in step 4, as 4 x 1/40 s = 0.1 s.
TEST_F(WorldTest, WaitingRoutinesRunWhenDueAndNotAfterTheirOwnerIsGone) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& owner = probe(world, "Owner");
    int ran = 0;
    world.waitFrames(owner, 2, [&] { ++ran; });
    world.waitSeconds(owner, 0.1, [&] { ran += 10; });  // four frames of 1/40 s
    platform.step();
    EXPECT_EQ(ran, 0);
    platform.step();
    EXPECT_EQ(ran, 1);
    platform.stepFrames(2);
    EXPECT_EQ(ran, 11);

    // This wait would be due in the second step, but its owner goes at the end of the first, so it
    // has to be dropped and the total stays at 11.
    world.waitFrames(owner, 2, [&] { ++ran; });
    world.destroy(owner.gameObject());  // gone at the end of the next frame
    platform.stepFrames(2);
    EXPECT_EQ(ran, 11);
}

// A wait of n frames asked in frame 1 runs in frame 1 + n, whether Update asks or the code between
// two steps does. A wait of 0 from Update behaves like 1: it runs in frame 2, not later in the
// same frame.
TEST_F(WorldTest, AWaitAskedForInsideAFrameCountsFromTheNextFrame) {
    struct Case {
        const char* asked;
        int frames;
        std::uint64_t runsInFrame;  // the world's frame count when it runs
    };
    // Asked in frame 1, by Update or between the frames 1 and 2.
    const Case cases[] = {{"Update", 1, 2}, {"Update", 2, 3}, {"Update", 0, 2}, {"between", 1, 2}, {"between", 2, 3}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.asked) + " " + std::to_string(row.frames));
        headless::Platform platform(probeConfig(data));
        engine::World& world = platform.world();
        Probe& owner = probe(world, "Owner");
        // Frame counts of interest start at 2, so a 0 left here means that the wait never ran.
        std::uint64_t ranInFrame = 0;
        const auto ask = [&] { world.waitFrames(owner, row.frames, [&] { ranInFrame = world.frameCount(); }); };
        if (std::string(row.asked) == "Update") {
            owner.duringUpdate = [&](Probe&) {
                ask();
                // Cleared after the first call. Otherwise each later Update would ask again, and
                // those waits would overwrite the recorded frame.
                owner.duringUpdate = nullptr;
            };
            platform.step();
        } else {
            platform.step();
            ask();
        }
        // Goes on to frame 4, one past the latest expected run, so a wait that comes a frame late
        // shows its actual number.
        platform.stepFrames(3);
        EXPECT_EQ(ranInFrame, row.runsInFrame);
    }
}

// The wait needs 2 x 1/40 s = 0.05 s. Asked in frame 1, it is served by frames 2 and 3; if the
// asking frame counted as well, it would run in frame 2.
TEST_F(WorldTest, AWaitInSecondsAskedByUpdateCountsOnlyTheFramesAfter) {
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    Probe& owner = probe(world, "Owner");
    std::uint64_t ranInFrame = 0;
    owner.duringUpdate = [&](Probe&) {
        world.waitSeconds(owner, 0.05, [&] { ranInFrame = world.frameCount(); });  // two frames of 1/40 s
        owner.duringUpdate = nullptr;
    };
    platform.stepFrames(4);
    EXPECT_EQ(ranInFrame, 3u);
}

TEST_F(WorldTest, ObjectsCreatedWhileASceneLoadTearsTheOldSceneDownGoWithIt) {
    data.scene("Next", R"({"objects":[{"name":"Fresh"}]})");
    headless::Platform platform(probeConfig(data));
    engine::World& world = platform.world();
    // The hook runs while the load is clearing the old scene, so both objects appear in the middle
    // of that work. Orphan is made with the fixture's probe so that its own OnDestroy reaches the
    // journal; Keepsake gets the keep mark straight after creation, and that must still count.
    probe(world, "Old").duringDestroy = [this](Probe& self) {
        engine::World& owner = self.world();
        probe(owner, "Orphan");
        owner.keepAcrossLoads(owner.createObject("Keepsake"));
    };
    world.loadScene("Next");
    platform.step();

    EXPECT_EQ(world.find("Orphan"), nullptr) << "made by the old scene, so gone with it";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Orphan.OnDestroy"), 1) << "and its hooks ran";
    EXPECT_NE(world.find("Keepsake"), nullptr) << "asked to survive the load";
    EXPECT_NE(world.find("Fresh"), nullptr);
}

TEST_F(WorldTest, EverySceneLoadSubscriberHearsOfALoadUntilItsSubscriptionIsDropped) {
    data.scene("One", R"({"objects":[]})");
    std::vector<std::string> heard;
    // Kept in an optional so that the platform, and its world with it, can be destroyed in
    // mid-test. The reference to the world below must not be used after that reset.
    std::optional<headless::Platform> platform(std::in_place, probeConfig(data));
    engine::World& world = platform->world();
    const engine::Subscription first = world.onSceneLoaded([&](const std::string& name) { heard.push_back("first " + name); });
    engine::Subscription second = world.onSceneLoaded([&](const std::string& name) { heard.push_back("second " + name); });
    world.loadScene("One");
    platform->step();
    second.cancel();
    // Loading the scene that is already active counts as a load too, and only the subscriber that
    // was not cancelled hears of it. Within one load the calls come in the order of subscribing.
    world.loadScene("One");
    platform->step();
    EXPECT_EQ(heard, (std::vector<std::string>{"first One", "second One", "first One"}));

    engine::Subscription late = world.onSceneLoaded([](const std::string&) {});
    platform.reset();
    late.cancel();  // after its world: harmless
}

// The callback replaces the one set by probeConfig, so it has to register Probe itself. Each
// platform's registration adds a reset of its own, and the count goes from 1 to 2 because the
// first platform's callback is not run again for the second.
TEST_F(WorldTest, EveryNewWorldStartsTheGamesProgramWideValuesAfresh) {
    int resets = 0;
    headless::PlatformConfig config = probeConfig(data);
    config.registerComponents = [&resets](engine::ComponentRegistry& registry) {
        registry.add<Probe>();
        registry.onNewWorld([&resets] { ++resets; });
    };
    { headless::Platform first(config); }
    EXPECT_EQ(resets, 1);
    headless::Platform second(config);
    EXPECT_EQ(resets, 2);
}

TEST_F(WorldTest, AHostThatMakesASecondWorldGetsTheFirstOnesProgramWideValuesBack) {
    float loudness = 0.0f;
    engine::ComponentRegistry registry;
    // The registry writes to this variable later on, so the variable must outlive it. The second
    // argument is the value that a new world starts with.
    registry.programWide(loudness, 0.0f);
    loudness = 0.5f;  // the first world's
    const std::function<void()> restore = registry.keepProgramValues();
    registry.startNewWorld();  // a second world starts afresh
    EXPECT_EQ(loudness, 0.0f);
    loudness = 0.9f;
    // The snapshot was taken while the value was 0.5, so neither the fresh start at 0 nor the
    // second world's 0.9 may show through.
    restore();
    EXPECT_EQ(loudness, 0.5f);
}

}  // namespace
}  // namespace enginetest
