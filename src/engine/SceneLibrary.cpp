/*
 * Loads scene and template files into specs and refuses a file with the first fault it finds, as a
 * LoadError naming the place. The JSON is read, laid on a base scene if it names one, parsed into
 * ObjectSpecs, and then checked against the component registry, the asset names and the objects of
 * the same file. Checking a template field loads that template, so loads can nest; the lists
 * basesLoading_ and templatesLoading_ stop a file that leads back to itself. Results enter the
 * caches after their checks pass, so a failed load leaves no entry.
 */
#include "engine/SceneLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "engine/BoundedFile.h"
#include "engine/Component.h"
#include "engine/FieldValues.h"
#include "engine/JsonText.h"
#include "engine/PrintableText.h"
#include "engine/SceneOnBase.h"

namespace engine {

namespace {

using nlohmann::json;

using Place = LoadPlace;

// The size limit goes to readBoundedFile(), and parseJsonText() refuses text nested more than 200
// levels, so the recursive parsing further down starts from a bounded document.
json readJsonFile(const std::filesystem::path& path, const Place& place) {
    const BoundedRead read = readBoundedFile(path, kSceneFileLimit);
    if (!read.read()) {
        place.fail("", read.status == BoundedRead::Status::Missing ? "cannot be read" : read.problem());
    }
    JsonParse parsed = parseJsonText(read.text);
    if (!parsed.document) {
        place.fail("", "is not valid JSON: " + parsed.problem);
    }
    return std::move(*parsed.document);
}

void checkKeys(const json& value, std::initializer_list<std::string_view> allowed, const Place& place,
               std::string_view what) {
    if (!value.is_object()) {
        place.fail(what, "expected an object");
    }
    for (const auto& [key, item] : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // With `what` "mesh" a stray key "colour" is reported as "mesh.colour"; at the top
            // level `what` is empty and the key stands alone.
            place.fail(what.empty() ? key : std::string(what) + "." + key, "unknown key");
        }
    }
}

// Runs a small parse and turns its FieldError into a LoadError at `field`.
template <class Parse>
auto guarded(const Place& place, std::string_view field, Parse parse) {
    try {
        return parse();
    } catch (const FieldError& error) {
        place.fail(field, error.what());
    }
}

bool readBool(const json& value, const Place& place, std::string_view field) {
    // Without this test get<bool>() on another type would throw a json exception, which is no
    // LoadError and carries no place. Numbers such as 0 and 1 are refused too.
    if (!value.is_boolean()) {
        place.fail(field, "expected true or false");
    }
    return value.get<bool>();
}

float readNumber(const json& value, const Place& place, std::string_view field) {
    if (!value.is_number()) {
        place.fail(field, "expected a number");
    }
    // Read as a double and compared before the cast, because converting a double beyond float's
    // range is undefined. 1e39 fits a double but exceeds float's maximum of about 3.4e38, so it is
    // refused.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        place.fail(field, "number out of range");
    }
    return static_cast<float>(number);
}

std::string readText(const json& value, const Place& place, std::string_view field) {
    if (!value.is_string()) {
        place.fail(field, "expected a string");
    }
    return value.get<std::string>();
}

// An empty array gives an empty list, which in a collider's reactsTo differs from a missing key:
// missing leaves the optional unset and means all tags.
std::vector<std::string> readTags(const json& value, const Place& place, std::string_view field) {
    if (!value.is_array()) {
        place.fail(field, "expected an array of tags");
    }
    std::vector<std::string> tags;
    for (const json& tag : value) {
        tags.push_back(readText(tag, place, field));
    }
    return tags;
}

// Like the part parsers below, starts from the struct's defaults and overwrites just what the file
// gives, so a missing key is no error and {} yields the default cube.
MeshRenderer parseMesh(const json& value, const Place& place) {
    checkKeys(value, {"mesh", "size", "material", "enabled"}, place, "mesh");
    MeshRenderer mesh;
    // The contains() test must come first: operator[] on a const json has no defined result for a
    // missing key.
    if (value.contains("mesh")) mesh.mesh = readText(value["mesh"], place, "mesh.mesh");
    if (value.contains("size")) mesh.size = guarded(place, "mesh.size", [&] { return readVec3(value["size"]); });
    if (value.contains("material"))
        mesh.material = guarded(place, "mesh.material", [&] { return readMaterial(value["material"]); });
    if (value.contains("enabled")) mesh.enabled = readBool(value["enabled"], place, "mesh.enabled");
    return mesh;
}

BoxCollider parseCollider(const json& value, const Place& place) {
    checkKeys(value, {"center", "size", "enabled", "reactsTo"}, place, "collider");
    BoxCollider collider;
    if (value.contains("center"))
        collider.center = guarded(place, "collider.center", [&] { return readVec3(value["center"]); });
    if (value.contains("size")) collider.size = guarded(place, "collider.size", [&] { return readVec3(value["size"]); });
    if (value.contains("enabled")) collider.enabled = readBool(value["enabled"], place, "collider.enabled");
    if (value.contains("reactsTo")) collider.reactsTo = readTags(value["reactsTo"], place, "collider.reactsTo");
    return collider;
}

Rigidbody parseBody(const json& value, const Place& place) {
    checkKeys(value, {"velocity"}, place, "body");
    Rigidbody body;
    if (value.contains("velocity"))
        body.velocity = guarded(place, "body.velocity", [&] { return readVec3(value["velocity"]); });
    return body;
}

Camera parseCamera(const json& value, const Place& place) {
    checkKeys(value, {"fieldOfView", "frame", "clearColor"}, place, "camera");
    Camera camera;
    if (value.contains("fieldOfView")) camera.fieldOfView = readNumber(value["fieldOfView"], place, "camera.fieldOfView");
    if (value.contains("frame")) camera.frame = guarded(place, "camera.frame", [&] { return readVec2(value["frame"]); });
    if (value.contains("clearColor"))
        camera.clearColor = guarded(place, "camera.clearColor", [&] { return readVec4(value["clearColor"]); });
    return camera;
}

UiRect parseRect(const json& value, const Place& place) {
    checkKeys(value, {"anchor", "position", "size"}, place, "rect");
    UiRect rect;
    if (value.contains("anchor")) rect.anchor = guarded(place, "rect.anchor", [&] { return readVec2(value["anchor"]); });
    if (value.contains("position"))
        rect.position = guarded(place, "rect.position", [&] { return readVec2(value["position"]); });
    if (value.contains("size")) rect.size = guarded(place, "rect.size", [&] { return readVec2(value["size"]); });
    return rect;
}

Text parseText(const json& value, const Place& place) {
    checkKeys(value, {"text", "fontSize", "color", "align"}, place, "text");
    Text text;
    if (value.contains("text")) text.text = readText(value["text"], place, "text.text");
    if (value.contains("fontSize")) text.fontSize = readNumber(value["fontSize"], place, "text.fontSize");
    if (value.contains("color")) text.color = guarded(place, "text.color", [&] { return readVec4(value["color"]); });
    if (value.contains("align")) {
        const std::string align = readText(value["align"], place, "text.align");
        if (align == "left") text.align = TextAlign::Left;
        else if (align == "center") text.align = TextAlign::Center;
        else if (align == "right") text.align = TextAlign::Right;
        else place.fail("text.align", "expected \"left\", \"center\" or \"right\"");
    }
    return text;
}

Image parseImage(const json& value, const Place& place) {
    checkKeys(value, {"sprite", "color"}, place, "image");
    Image image;
    if (value.contains("sprite")) image.sprite.name = readText(value["sprite"], place, "image.sprite");
    if (value.contains("color")) image.color = guarded(place, "image.color", [&] { return readVec4(value["color"]); });
    return image;
}

// Missing keys keep 0, 0 and 1, so {"max": 10} gives a slider at 0 on a range from 0 to 10.
Slider parseSlider(const json& value, const Place& place) {
    checkKeys(value, {"value", "min", "max"}, place, "slider");
    Slider slider;
    if (value.contains("value")) slider.value = readNumber(value["value"], place, "slider.value");
    if (value.contains("min")) slider.minValue = readNumber(value["min"], place, "slider.min");
    if (value.contains("max")) slider.maxValue = readNumber(value["max"], place, "slider.max");
    return slider;
}

// Appends to spec.buttonBindings for either list of the button; whileLocked records which list an
// entry belongs to, and SceneBuilder sorts them by it.
void parseBindings(const json& bindings, bool whileLocked, const Place& place, ObjectSpec& spec) {
    ButtonBindingSpec parsed;
    parsed.whileLocked = whileLocked;
    const std::string key = parsed.key();
    if (!bindings.is_array()) place.fail(key, "expected an array");
    for (const json& binding : bindings) {
        checkKeys(binding, {"target", "handler", "argument"}, place, key);
        // value() yields a JSON null for a missing key, so readText() reports it as "expected a
        // string" and no json exception escapes.
        const std::string target = readText(binding.value("target", json()), place, key + ".target");
        // Splits at the last dot, so an object name may hold dots itself: "Door.Left.Opener" is
        // object "Door.Left" and component "Opener". A text with no dot, ".Opener" and "Door."
        // fail, as one half would be missing.
        const auto dot = target.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
            place.fail(key + ".target", "expected \"Object.ComponentType\"");
        }
        parsed.objectName = target.substr(0, dot);
        parsed.componentType = target.substr(dot + 1);
        parsed.handler = readText(binding.value("handler", json()), place, key + ".handler");
        // `parsed` is reused for the whole array, so the last entry's argument must not carry over
        // to one that gives none.
        parsed.argument = 0;
        if (binding.contains("argument")) {
            const json& argument = binding["argument"];
            // A value written 3.0 is a float to nlohmann and is refused, and so is 2147483648, one
            // above INT32_MAX.
            if (!argument.is_number_integer() || argument.get<std::int64_t>() < INT32_MIN ||
                argument.get<std::int64_t>() > INT32_MAX) {
                place.fail(key + ".argument", "expected a 32-bit integer");
            }
            parsed.argument = argument.get<int>();
        }
        spec.buttonBindings.push_back(parsed);
    }
}

// Writes to the spec instead of returning the Button, because the bindings go into
// spec.buttonBindings beside it: their targets are still names. The Button's own handler lists
// stay empty until SceneBuilder fills them.
void parseButton(const json& value, const Place& place, ObjectSpec& spec) {
    checkKeys(value, {"interactable", "repeatsWhileHeld", "onClick", "onLockedClick"}, place, "button");
    Button button;
    if (value.contains("interactable")) button.interactable = readBool(value["interactable"], place, "button.interactable");
    if (value.contains("repeatsWhileHeld")) {
        button.repeatsWhileHeld = readBool(value["repeatsWhileHeld"], place, "button.repeatsWhileHeld");
    }
    if (value.contains("onClick")) {
        parseBindings(value["onClick"], false, place, spec);
    }
    if (value.contains("onLockedClick")) {
        parseBindings(value["onLockedClick"], true, place, spec);
    }
    spec.button = button;
}

std::vector<AudioSourceSpec> parseAudio(const json& value, const Place& place) {
    if (!value.is_array()) place.fail("audio", "expected an array");
    std::vector<AudioSourceSpec> sources;
    for (const json& item : value) {
        checkKeys(item, {"clip", "volume", "loop"}, place, "audio");
        AudioSourceSpec source;
        if (item.contains("clip")) source.clip.name = readText(item["clip"], place, "audio.clip");
        if (item.contains("volume")) source.volume = readNumber(item["volume"], place, "audio.volume");
        if (item.contains("loop")) source.loop = readBool(item["loop"], place, "audio.loop");
        sources.push_back(source);
    }
    return sources;
}

ObjectSpec parseObject(const json& value, const std::string& file) {
    // The object part stays empty until the name is known, so a fault in the name itself is
    // reported with the file and field.
    Place place{file, {}};
    if (!value.is_object()) place.fail("", "an object must be a JSON object");
    if (!value.contains("name") || !value["name"].is_string() || value["name"].get<std::string>().empty()) {
        place.fail("name", "every object needs a non-empty name");
    }
    ObjectSpec spec;
    spec.name = value["name"].get<std::string>();
    place.object = spec.name;
    checkKeys(value,
              {"name", "tag", "active", "keepAcrossLoads", "position", "rotation", "scale", "mesh", "collider", "body",
               "camera", "rect", "text", "image", "button", "slider", "audio", "components", "children"},
              place, "");
    if (value.contains("tag")) spec.tag = readText(value["tag"], place, "tag");
    if (value.contains("active")) spec.active = readBool(value["active"], place, "active");
    if (value.contains("keepAcrossLoads")) spec.keepAcrossLoads = readBool(value["keepAcrossLoads"], place, "keepAcrossLoads");
    if (value.contains("position")) spec.position = guarded(place, "position", [&] { return readVec3(value["position"]); });
    if (value.contains("rotation")) spec.rotation = guarded(place, "rotation", [&] { return readVec3(value["rotation"]); });
    if (value.contains("scale")) spec.scale = guarded(place, "scale", [&] { return readVec3(value["scale"]); });
    if (value.contains("mesh")) spec.meshRenderer = parseMesh(value["mesh"], place);
    if (value.contains("collider")) spec.collider = parseCollider(value["collider"], place);
    if (value.contains("body")) spec.body = parseBody(value["body"], place);
    if (value.contains("camera")) spec.camera = parseCamera(value["camera"], place);
    if (value.contains("rect")) spec.rect = parseRect(value["rect"], place);
    if (value.contains("text")) spec.text = parseText(value["text"], place);
    if (value.contains("image")) spec.image = parseImage(value["image"], place);
    if (value.contains("button")) parseButton(value["button"], place, spec);
    if (value.contains("slider")) spec.slider = parseSlider(value["slider"], place);
    if (value.contains("audio")) spec.audioSources = parseAudio(value["audio"], place);
    if (value.contains("components")) {
        const json& components = value["components"];
        if (!components.is_array()) place.fail("components", "expected an array");
        for (const json& component : components) {
            checkKeys(component, {"type", "fields"}, place, "components");
            ComponentSpec parsed;
            parsed.type = readText(component.value("type", json()), place, "components.type");
            if (component.contains("fields")) {
                if (!component["fields"].is_object()) place.fail("components.fields", "expected an object");
                // Kept as JSON, since the types of the fields are known to the component alone;
                // checkComponents() reads them into a trial component and SceneBuilder again into
                // the real one.
                parsed.fields = component["fields"];
            }
            spec.components.push_back(std::move(parsed));
        }
    }
    if (value.contains("children")) {
        const json& children = value["children"];
        if (!children.is_array()) place.fail("children", "expected an array");
        for (const json& child : children) {
            spec.children.push_back(parseObject(child, file));
            // parseObject() cannot tell whether it is reading a root, so the parent checks. The
            // Place is made anew because `place` names the parent and the fault is the child's.
            if (spec.children.back().keepAcrossLoads) {
                Place{file, spec.children.back().name}.fail("keepAcrossLoads", "only a root object can be kept across scene loads");
            }
        }
    }
    return spec;
}

// A multimap keeps both entries when two objects share a name, which lets the resolver report the
// clash. The pointers lead into the spec tree, so the tree must not grow or move while `names` is
// in use.
void collectNames(const ObjectSpec& spec, std::multimap<std::string, const ObjectSpec*>& names) {
    names.emplace(spec.name, &spec);
    for (const ObjectSpec& child : spec.children) {
        collectNames(child, names);
    }
}

// Checks the names a file uses against the objects the same file holds.
class CheckingResolver final : public FieldResolver {
public:
    CheckingResolver(const std::multimap<std::string, const ObjectSpec*>& names, SceneLibrary& library)
        : names_(names), library_(library) {}

    // Returns null because no live object exists while a file is checked; the point of the call is
    // the throw for a missing or shared name.
    GameObject* object(std::string_view name) override {
        unique(name);
        return nullptr;
    }
    Component* component(std::string_view objectName, std::string_view typeName) override {
        const ObjectSpec& spec = unique(objectName);
        // Compares type names in the spec alone, so a type that the registry does not know passes
        // here and is caught in checkComponents().
        const bool carries = std::any_of(spec.components.begin(), spec.components.end(),
                                         [&](const ComponentSpec& component) { return component.type == typeName; });
        if (!carries) {
            throw FieldError("object \"" + printable(objectName) + "\" has no " + std::string(typeName));
        }
        return nullptr;
    }
    // May read another template file, whose own check can lead here again. Turning its LoadError
    // into a FieldError lets guarded() add the file, object and field that asked, so the message
    // shows the way from one file to the next.
    Template objectTemplate(std::string_view name) override {
        try {
            return library_.objectTemplate(name);
        } catch (const LoadError& error) {
            throw FieldError("template \"" + printable(name) + "\": " + error.what());
        }
    }

private:
    const ObjectSpec& unique(std::string_view name) {
        // Counts first because find() on a multimap gives an unspecified one of several equal
        // entries; past both tests there is exactly one.
        const auto count = names_.count(std::string(name));
        if (count == 0) {
            throw FieldError("no object named \"" + printable(name) + "\" in this file");
        }
        if (count > 1) {
            throw FieldError("more than one object is named \"" + printable(name) + "\"");
        }
        return *names_.find(std::string(name))->second;
    }

    const std::multimap<std::string, const ObjectSpec*>& names_;
    SceneLibrary& library_;
};

// An empty name shows or plays nothing and is always allowed.
void checkAsset(const std::function<bool(std::string_view)>& exists, const std::string& name, std::string_view kind,
                const Place& place, std::string_view field) {
    // An empty function means that there is no list to check against, and must be tested first, as
    // calling it would throw std::bad_function_call.
    if (exists && !name.empty() && !exists(name)) {
        place.fail(field, "unknown " + std::string(kind) + " \"" + name + "\"");
    }
}

void checkPartAssets(const ObjectSpec& spec, const Place& place, const AssetNames& assets) {
    if (spec.meshRenderer) checkAsset(assets.hasMesh, spec.meshRenderer->mesh, "mesh", place, "mesh.mesh");
    if (spec.image) checkAsset(assets.hasSprite, spec.image->sprite.name, "sprite", place, "image.sprite");
    for (const AudioSourceSpec& source : spec.audioSources) {
        checkAsset(assets.hasClip, source.clip.name, "clip", place, "audio.clip");
    }
}

// Run on a field just read, so that it sees the names as the component holds them.
struct FieldAssetCheck {
    const AssetNames& assets;
    const Place& place;
    std::string_view field;

    void operator()(SpriteId* sprite) const { checkAsset(assets.hasSprite, sprite->name, "sprite", place, field); }
    void operator()(std::vector<SpriteId>* sprites) const {
        for (const SpriteId& sprite : *sprites) {
            checkAsset(assets.hasSprite, sprite.name, "sprite", place, field);
        }
    }
    void operator()(ClipId* clip) const { checkAsset(assets.hasClip, clip->name, "clip", place, field); }
    // Takes the remaining target types, which std::visit needs handled too; for the pointer types
    // above, the plain overloads win over a template.
    template <class Other>
    void operator()(const Other&) const {}
};

// A template field that names the component its copies must carry: a
// template without it would be copied and then do nothing.
void checkTemplateCarries(const Field& field, const Place& place, std::string_view fieldName) {
    // get_if() gives null for a field of another type, and the last test passes over a Template
    // field that holds none; neither has anything to check.
    const auto* const* target = std::get_if<Template*>(&field.target);
    if (field.templateCarries.empty() || target == nullptr || !**target) {
        return;
    }
    const Template& objectTemplate = **target;
    // Looks at the template's root object only: a component on one of its children does not count.
    const auto& components = objectTemplate.spec->components;
    const bool carries = std::any_of(components.begin(), components.end(), [&](const ComponentSpec& component) {
        return component.type == field.templateCarries;
    });
    if (!carries) {
        place.fail(fieldName, "template \"" + objectTemplate.name + "\" carries no " +
                                  std::string(field.templateCarries));
    }
}

// Tests what parsing could not: asset names, component types, fields and button handlers, by
// reading the JSON into trial components that are dropped after their round. The same resolver
// goes down to the children, so names are looked up in the whole file, not just below the object.
void checkComponents(const ObjectSpec& spec, const std::string& file, const ComponentRegistry& registry,
                     CheckingResolver& resolver, const AssetNames& assets) {
    const Place place{file, spec.name};
    checkPartAssets(spec, place, assets);
    for (const ComponentSpec& componentSpec : spec.components) {
        std::unique_ptr<Component> component = registry.create(componentSpec.type);
        if (!component) {
            place.fail("components.type", "unknown component type \"" + componentSpec.type + "\"");
        }
        // Holds pointers into `component`, which must therefore live as long as `fields` is used.
        Fields fields;
        component->describe(fields);
        for (const auto& item : componentSpec.fields.items()) {
            // Named copies rather than a structured binding, which clang 14's
            // lambdas cannot capture.
            const std::string& name = item.key();
            const json& value = item.value();
            const Field* field = fields.findField(name);
            if (field == nullptr) {
                place.fail(componentSpec.type + "." + name, "unknown field");
            }
            const std::string fieldName = componentSpec.type + "." + name;
            guarded(place, fieldName, [&, &value = value] {
                readField(*field, value, resolver);
                return 0;
            });
            // Both checks look at the value inside the trial component, so they must follow
            // readField().
            std::visit(FieldAssetCheck{assets, place, fieldName}, field->target);
            checkTemplateCarries(*field, place, fieldName);
        }
    }
    for (const ButtonBindingSpec& binding : spec.buttonBindings) {
        guarded(place, binding.key(), [&] {
            resolver.component(binding.objectName, binding.componentType);
            return 0;
        });
        std::unique_ptr<Component> target = registry.create(binding.componentType);
        if (!target) {
            // The object may carry a component of that name that is itself
            // unknown; the button is the first to meet it.
            place.fail(binding.key() + ".target", "unknown component type \"" + binding.componentType + "\"");
        }
        Fields fields;
        target->describe(fields);
        if (fields.findHandler(binding.handler) == nullptr) {
            place.fail(binding.key() + ".handler", binding.componentType + " has no handler \"" + binding.handler + "\"");
        }
    }
    for (const ObjectSpec& child : spec.children) {
        checkComponents(child, file, registry, resolver, assets);
    }
}

// Whether `name` is the stem of a .json file in `dir`. Names come from
// scene files and the command line: one that is no file name, or too long
// for one, is simply not there (the throwing overloads would escape).
bool hasJsonFile(const std::filesystem::path& dir, std::string_view name) {
    // A '/' would lead the lookup into another folder, and a zero byte would end the path early
    // once it is handed to the system.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(dir / (std::string(name) + ".json"), error);
}

// A missing folder gives an empty list, because the iterator made with an error code then equals
// the end. Subfolders are not entered, so base scenes do not appear among the scene names.
std::vector<std::string> jsonStems(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        std::error_code notAFile;
        if (entry.is_regular_file(notAFile) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps a name on the list of files being read while one is read, so that a
// file that leads back to itself is refused instead of read forever.
struct PopOnExit {
    std::vector<std::string>& loading;
    // Runs on a throw too. Otherwise a name left behind by a failed load would make the next
    // attempt look like a cycle. Nested loads end in reverse order, so the last entry is the one
    // this guard stands for.
    ~PopOnExit() { loading.pop_back(); }
};

}  // namespace

SceneLibrary::SceneLibrary(std::filesystem::path scenesDir, std::filesystem::path templatesDir,
                           const ComponentRegistry& components, AssetNames assets)
    : scenesDir_(std::move(scenesDir)),
      templatesDir_(std::move(templatesDir)),
      components_(components),
      assets_(std::move(assets)) {}

// True says that the scene is cached or its file exists, not that the file would load; scene()
// finds the faults in it.
bool SceneLibrary::hasScene(std::string_view name) const {
    return scenes_.count(name) > 0 || hasJsonFile(scenesDir_, name);
}

std::vector<std::string> SceneLibrary::sceneNames() const { return jsonStems(scenesDir_); }
std::vector<std::string> SceneLibrary::templateNames() const { return jsonStems(templatesDir_); }

// Reads and checks the file on the first request and afterwards answers from scenes_, so later
// changes to the file are not seen. A load that failed is tried again on the next call.
const SceneSpec& SceneLibrary::scene(std::string_view name) {
    if (const auto found = scenes_.find(name); found != scenes_.end()) {
        return found->second;
    }
    if (!hasJsonFile(scenesDir_, name)) {
        throw LoadError(printable("no scene named \"" + std::string(name) + "\" in " + scenesDir_.string()));
    }
    LoadedScene loaded = loadScene(std::string(name), scenesDir_ / (std::string(name) + ".json"));
    return scenes_.emplace(std::string(name), std::move(loaded.spec)).first->second;
}

// Serves scenes and bases alike. The result holds both forms: `spec` is what scene() keeps,
// `objects` the plain JSON that baseObjects() keeps for other files to change.
SceneLibrary::LoadedScene SceneLibrary::loadScene(std::string name, const std::filesystem::path& path) {
    LoadedScene loaded;
    loaded.spec.name = std::move(name);
    loaded.spec.file = path.string();
    const std::string& file = loaded.spec.file;
    loaded.objects = sceneObjects(readJsonFile(path, Place{file, {}}), file);
    // This loop must finish before names are collected: push_back() may move the specs, which
    // would leave pointers in `names` dangling. Checking waits as well, since an object may name
    // one further down.
    for (const json& object : loaded.objects) {
        loaded.spec.objects.push_back(parseObject(object, file));
    }
    std::multimap<std::string, const ObjectSpec*> names;
    for (const ObjectSpec& object : loaded.spec.objects) {
        collectNames(object, names);
    }
    CheckingResolver resolver(names, *this);
    for (const ObjectSpec& object : loaded.spec.objects) {
        checkComponents(object, file, components_, resolver, assets_);
    }
    return loaded;
}

// A document with "base" is a change to another scene, one without must bring its own objects. The
// two forms do not mix: "objects" next to "base" is refused as an unknown key.
json SceneLibrary::sceneObjects(const json& document, const std::string& file) {
    const Place place{file, {}};
    if (document.is_object() && document.contains("base")) {
        checkKeys(document, {"base", "change", "insert"}, place, "");
        const std::string baseName = readText(document["base"], place, "base");
        return objectsOnBase(baseObjects(baseName, place), document, file, baseName);
    }
    checkKeys(document, {"objects"}, place, "");
    if (!document.contains("objects") || !document["objects"].is_array()) {
        place.fail("objects", "a scene needs an \"objects\" array (or a \"base\" to change)");
    }
    return document["objects"];
}

// A base is read and checked as a scene of its own, so that a fault in it
// is reported in its own file, once however many scenes stand on it.
const json& SceneLibrary::baseObjects(const std::string& name, const LoadPlace& place) {
    if (const auto found = bases_.find(name); found != bases_.end()) {
        return found->second;
    }
    const std::filesystem::path basesDir = scenesDir_ / kBasesFolder;
    if (!hasJsonFile(basesDir, name)) {
        place.fail("base", "no base scene named \"" + name + "\" in " + basesDir.string());
    }
    // If base X stands on Y and Y on X, the list holds X and Y when X is asked for again, and the
    // load stops here. The cache cannot answer first, as a base enters it when its load is
    // complete.
    if (std::find(basesLoading_.begin(), basesLoading_.end(), name) != basesLoading_.end()) {
        place.fail("base", "the base scene \"" + name + "\" stands on itself");
    }
    basesLoading_.push_back(name);
    const PopOnExit pop{basesLoading_};
    LoadedScene loaded = loadScene(name, basesDir / (name + ".json"));
    return bases_.emplace(name, std::move(loaded.objects)).first->second;
}

// Hands out Templates that share one ObjectSpec through a shared pointer, so asking again neither
// reads the file nor copies the tree.
Template SceneLibrary::objectTemplate(std::string_view name) {
    if (const auto found = templates_.find(name); found != templates_.end()) {
        return Template{std::string(name), found->second};
    }
    const std::filesystem::path path = templatesDir_ / (std::string(name) + ".json");
    if (!hasJsonFile(templatesDir_, name)) {
        throw LoadError(printable("no template named \"" + std::string(name) + "\" in " + templatesDir_.string()));
    }
    // Reached when a template's own fields name it, directly or through other templates, since
    // checkComponents() below loads the templates that fields name.
    if (std::find(templatesLoading_.begin(), templatesLoading_.end(), name) != templatesLoading_.end()) {
        throw LoadError("template \"" + std::string(name) + "\" contains itself");
    }
    templatesLoading_.emplace_back(name);
    const PopOnExit pop{templatesLoading_};

    const std::string file = path.string();
    auto spec = std::make_shared<ObjectSpec>(parseObject(readJsonFile(path, Place{file, {}}), file));
    // Names come from this template alone, so its fields and buttons cannot refer to objects of
    // the scene that uses it.
    std::multimap<std::string, const ObjectSpec*> names;
    collectNames(*spec, names);
    CheckingResolver resolver(names, *this);
    checkComponents(*spec, file, components_, resolver, assets_);
    templates_.emplace(std::string(name), spec);
    return Template{std::string(name), spec};
}

}  // namespace engine
