/*
 * Checks that addEach ends the program when the comma-separated names and the members passed
 * differ in number, either way round.
 */
#include <gtest/gtest.h>

#include "engine/Fields.h"

namespace enginetest {
namespace {

TEST(FieldListDeathTest, NamesAndMembersThatDoNotPairStopTheProgram) {
    float first = 0.0f;
    float second = 0.0f;
    engine::Fields fields;
    EXPECT_DEATH(fields.addEach("first, second", first), "no more");
    EXPECT_DEATH(fields.addEach("first", first, second), "has a name");
}

}  // namespace
}  // namespace enginetest
