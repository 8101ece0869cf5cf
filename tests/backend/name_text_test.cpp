// Texts that are not UTF-8, or are UTF-8 only in a form that a decoder must not take, are no names: neither
// in a JSON body nor in a query, where a name's bytes arrive as they were sent.

#include "backend/test_backend.h"
#include "session/profile_rules.h"

namespace orvanta {
namespace {

using NameText = TestBackend;

/// As they travel in a query. A decoder that takes the longer forms reads the first two as "A" and "a/".
const std::vector<std::pair<std::string, std::string>> notUtf8{
    {"\xC1\x81", "%C1%81"}, {"a\xC0\xAF", "a%C0%AF"}, {"\xE2\x82", "%E2%82"},
    {"\x81", "%81"},        {"ab\xFF", "ab%FF"},
};

TEST_F(NameText, AnOverlongOrBrokenFormIsNoName) {
    guest();
    const std::int64_t before = gold();
    for (const auto& [name, escaped] : notUtf8) {
        const std::string shown = testing::PrintToString(name);
        EXPECT_NE(profileNameProblem(name), "") << shown;
        // Such a body is no JSON, and is refused before the function runs.
        EXPECT_EQ(function("ChangeName", R"({"newName":")" + name + "\"}").status, 400) << shown;
        EXPECT_EQ(refusalOf("ChangeName?newName=" + escaped), 400) << shown;
        EXPECT_EQ(refusalOf("ChangeNameColor?newName=" + escaped + "%3B1"), 400) << shown;
    }
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(refusalOf("ChangeName?newName=A%C3%B1il"), 0);
}

TEST_F(NameText, ANameThatShowsNothingOrBreaksALineIsRefusedBeforeAnythingIsCharged) {
    guest();
    const std::int64_t before = gold();
    // As they travel in a query: two zero-width spaces, the Hangul filler, and line and paragraph separators.
    for (const std::string_view escaped : {"%E2%80%8B%E2%80%8B", "%E3%85%A4", "a%E2%80%A8b", "a%E2%80%A9b"}) {
        EXPECT_EQ(refusalOf("ChangeName?newName=" + std::string(escaped)), 400) << escaped;
        EXPECT_EQ(refusalOf("ChangeNameColor?newName=" + std::string(escaped) + "%3B1"), 400) << escaped;
    }
    EXPECT_EQ(gold(), before);
}

} // namespace
} // namespace orvanta
