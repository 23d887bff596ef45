#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/NamedComponent.h"

namespace enginetest {
namespace {

class Listing final : public engine::NamedComponent<"Listing"> {
public:
    float speed = 0.0f;
    int count = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Listing> peer;

    void describe(engine::Fields& fields) override {
        // Split over lines on purpose: the stored names must not pick up the break.
        GAPWING_FIELDS(fields, speed, count,
                       target,   peer);
    }
};

TEST(FieldList, EachMemberIsListedUnderItsOwnNameInOrder) {
    Listing listing;
    engine::Fields fields;
    listing.describe(fields);

    std::vector<std::string_view> names;
    for (const engine::Field& field : fields.fields()) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"speed", "count", "target", "peer"}));
    // std::get throws if the entry holds another type, so each line checks the kind of field as
    // well as its address.
    EXPECT_EQ(std::get<float*>(fields.findField("speed")->target), &listing.speed);
    EXPECT_EQ(std::get<int*>(fields.findField("count")->target), &listing.count);
    EXPECT_EQ(std::get<engine::Ref<engine::GameObject>*>(fields.findField("target")->target), &listing.target);
    // A component reference is stored with its type name beside it, while an object reference is
    // stored as a plain pointer to the handle.
    const auto& peer = std::get<engine::ComponentRefField>(fields.findField("peer")->target);
    EXPECT_EQ(peer.typeName, "Listing") << "a reference names the type it takes";
    EXPECT_EQ(peer.ref, &listing.peer);
}

// A list whose names and members do not pair, or with an empty name, does
// not build; what does build is split here while compiling.
TEST(FieldList, NamesAreSplitWhileCompilingWithoutTheBlanksAround) {
    static constexpr std::string_view kList = "first,  second ,\n\t third";
    static_assert(engine::countFieldNames(kList) == 3);
    static constexpr engine::FieldNames<3> kNames(kList);
    static_assert(kNames[0] == "first" && kNames[1] == "second" && kNames[2] == "third");
}

TEST(FieldList, TheBaseGivesTheNameOnceForTheRegistryAndTheObject) {
    // Checked by the compiler, so the name must be a constant expression.
    static_assert(Listing::kTypeName == "Listing");
    const Listing listing;
    const engine::Component& asComponent = listing;
    EXPECT_EQ(asComponent.typeName(), "Listing");
}

}  // namespace
}  // namespace enginetest
