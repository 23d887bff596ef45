/*
 * Gives the engine's tests a component that reports what the engine does to it and a temporary
 * folder to load scenes from. A test writes JSON into the folder, lets the engine read it, and
 * then compares the journal that the probes filled with the order of calls it expects. Probes on
 * several objects can share one journal, which is how the order between objects becomes visible.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SceneLibrary.h"
#include "engine/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace enginetest {

/// Writes every hook call into a shared journal, and has one field of each kind.
class Probe final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Probe";
    std::string_view typeName() const override { return kTypeName; }

    // Not owned. Null switches the notes off. It has to outlive the probe, because OnDisable and
    // OnDestroy still write to it.
    std::vector<std::string>* journal = nullptr;
    float speed = 1.0f;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    engine::Template prefab;
    engine::Template probeCopy;  // a template that must carry a Probe
    engine::SpriteId sprite;
    std::vector<engine::SpriteId> sprites;
    engine::ClipId clip;
    engine::Material material;
    int pressed = 0;
    bool destroyTargetWhenDestroyed = false;
    // What the test wants done inside a hook, after the journal entry.
    std::function<void(Probe&)> duringUpdate;
    // Runs last in OnDestroy, after the target has been destroyed if that was asked for.
    std::function<void(Probe&)> duringDestroy;

    // Ties the names used in scene files to the members. The journal, the press count, the destroy
    // switch and the two callbacks are left out, so tests set or read them in code.
    void describe(engine::Fields& fields) override {
        fields.add("speed", speed);
        fields.add("count", count);
        fields.add("flag", flag);
        fields.add("label", label);
        fields.add("target", target);
        fields.add("peer", peer);
        fields.add("prefab", prefab);
        fields.addTemplateCarrying("probeCopy", probeCopy, kTypeName);
        fields.add("sprite", sprite);
        fields.add("sprites", sprites);
        fields.add("clip", clip);
        fields.add("material", material);
        fields.handler("Press", *this, &Probe::Press);
        fields.handler("PressWith", *this, &Probe::PressWith);
    }
    void Press() { ++pressed; }
    // Adds its argument to the counter that Press raises by 1, so a test can tell the two handlers
    // apart: PressWith(5) gives 5, Press gives 1.
    void PressWith(int value) { pressed += value; }

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        // Noted before the callback runs, so that entries caused by the callback come after this
        // one.
        note("Update");
        if (duringUpdate) {
            duringUpdate(*this);
        }
    }
    void OnCollisionEnter(engine::GameObject& other) override { note("Hit " + other.name()); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override {
        note("OnDestroy");
        // An empty reference is skipped. Destroying another object from inside this hook lets
        // tests see how the engine copes with nested destruction.
        if (destroyTargetWhenDestroyed && target) {
            world().destroy(*target);
        }
        if (duringDestroy) {
            duringDestroy(*this);
        }
    }

private:
    // Entries read "Name.Hook", for example "Player.Update", or "Player.Hit Wall" for a collision.
    void note(const std::string& hook) {
        if (journal != nullptr) {
            journal->push_back(gameObject().name() + "." + hook);
        }
    }
};

/// A folder of scene and template files written by the test.
class DataFolder {
public:
    // The process id and a running number make each folder's name its own, so one test can hold
    // several at once. The subfolders are made here because opening a file for writing doesn't
    // create them.
    DataFolder() {
        root_ = std::filesystem::temp_directory_path() /
                ("gapwing-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        std::filesystem::create_directories(root_ / "scenes" / engine::SceneLibrary::kBasesFolder);
    }
    // Deletes the files as well, so whatever reads scenes or templates from here must be done
    // before this object goes.
    ~DataFolder() { std::filesystem::remove_all(root_); }

    void scene(const std::string& name, const std::string& json) const { write(root_ / "scenes" / (name + ".json"), json); }
    void baseScene(const std::string& name, const std::string& json) const {
        write(root_ / "scenes" / engine::SceneLibrary::kBasesFolder / (name + ".json"), json);
    }
    void objectTemplate(const std::string& name, const std::string& json) const {
        write(root_ / "templates" / (name + ".json"), json);
    }
    std::filesystem::path scenes() const { return root_ / "scenes"; }
    std::filesystem::path templates() const { return root_ / "templates"; }

private:
    // A local static in a member function of a class in a header is one variable for the whole
    // program, so numbers don't repeat between test files.
    static int& counter() {
        static int next = 0;
        return next;
    }
    // The stream is a temporary and closes at the end of the statement, so the text is complete
    // before the engine reads it. Writing the same name again replaces the file.
    static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    std::filesystem::path root_;
};

}  // namespace enginetest
