/*
 * Checks how function replies and arguments are turned into text and back, without any network.
 * Small descriptor types each name a Reply form, and writeReply and readReply choose the format
 * from that type: a record as JSON, a bare value, an optional, or parts joined by ';'. Arguments
 * go through encodeArgument first and argumentObject then puts them under their names.
 */
#include "services/functions.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

// The defaults stand in for keys that a reply leaves out: {"GOLD":"7"} has no name and still
// reads.
struct Prize {
    int gold = 0;
    std::string name;
};
ORVANTA_RECORD(Prize, gold, name)

struct PlainPrize {
    static constexpr std::string_view name = "PlainPrize";
    using Reply = Prize;
    static constexpr std::string_view summary = "";
};

struct MaybePrize {
    static constexpr std::string_view name = "MaybePrize";
    using Reply = std::optional<Prize>;
    // The text that stands for an empty optional, in writing and in reading alike.
    static constexpr std::string_view none = "2";
    static constexpr std::string_view summary = "";
};

/// A code alone, or a count and a prize: the last part is left out when there is none.
struct CodeOrPrize {
    static constexpr std::string_view name = "CodeOrPrize";
    using Reply = Joined<int, std::optional<Prize>>;
    static constexpr std::string_view summary = "";
};

struct PrizeOrZero {
    static constexpr std::string_view name = "PrizeOrZero";
    using Reply = Joined<std::int64_t, std::optional<Prize>>;
    // With this text an absent prize is written as a last part, "9007199254740993;0", where
    // CodeOrPrize leaves the part out.
    static constexpr std::string_view none = "0";
    static constexpr std::string_view summary = "";
};

// Makes a descriptor for a bare reply type, so that bool, int or text need no struct each.
template <class F>
struct Plain {
    static constexpr std::string_view name = "Plain";
    using Reply = F;
    static constexpr std::string_view summary = "";
};

TEST(ServerFunction, EachReplyFormIsWrittenAsTheGameReadsIt) {
    EXPECT_EQ(writeReply<PlainPrize>({5, "a;b"}), R"({"gold":5,"name":"a;b"})");
    EXPECT_EQ(writeReply<MaybePrize>(std::nullopt), "2");
    EXPECT_EQ(writeReply<CodeOrPrize>({3, std::nullopt}), "3");
    EXPECT_EQ(writeReply<CodeOrPrize>({40, Prize{1, ""}}), R"(40;{"gold":1,"name":""})");
    // This number is 2^53 + 1, which a double cannot hold; passing through one would end in 992.
    EXPECT_EQ(writeReply<PrizeOrZero>({9007199254740993, std::nullopt}), "9007199254740993;0");
    EXPECT_EQ(writeReply<Plain<bool>>(false), "false");
    EXPECT_EQ(writeReply<Plain<std::string>>("V11.0.0"), "V11.0.0");

    EXPECT_EQ(readReply<MaybePrize>("2"), std::nullopt);
    // Keys match whatever their case, and a number in quotes is accepted for an int field.
    EXPECT_EQ(readReply<MaybePrize>(R"({"GOLD":"7"})")->gold, 7);
    EXPECT_EQ(readReply<Plain<std::int64_t>>("9007199254740993"), 9007199254740993);
    // A text reply is taken as it stands, so the quotes remain part of the value.
    EXPECT_EQ(readReply<Plain<std::string>>(R"("202602")"), R"("202602")");
    EXPECT_TRUE(readReply<Plain<bool>>(" TRUE "));
    for (const char* wrong : {"", "1.5", "seven"})
        EXPECT_THROW(readReply<Plain<int>>(wrong), ReadError) << wrong;
    EXPECT_THROW(readReply<Plain<bool>>("1"), ReadError);
    EXPECT_THROW(readReply<PlainPrize>("[1]"), ReadError);
}

TEST(ServerFunction, AJoinedReplyFailsOnlyAtThePartThatIsMissingOrWrong) {
    // Reading succeeds with one part of two. The missing prize is reported when it is asked for,
    // because CodeOrPrize has no text for "none".
    const auto code = readReply<CodeOrPrize>("3");
    EXPECT_EQ(code.size(), 1);
    EXPECT_EQ(code.get<0>(), 3);
    EXPECT_THROW(code.get<1>(), ReadError);
    EXPECT_THROW(code.requireEveryPart(), ReadError);

    // A ';' inside a text belongs to the text.
    const auto prize = readReply<CodeOrPrize>(R"(40;{"name":"x;y"})");
    EXPECT_EQ(prize.get<1>()->name, "x;y");
    EXPECT_EQ(prize.text(1), R"({"name":"x;y"})");
    EXPECT_NO_THROW(prize.requireEveryPart());

    // The unreadable first part does not keep the second from being read, and the error waits for
    // get<0>.
    const auto zero = readReply<PrizeOrZero>("oops;0");
    EXPECT_EQ(zero.get<1>(), std::nullopt);
    EXPECT_THROW(zero.get<0>(), ReadError);
}

TEST(ServerFunction, ArgumentsTravelInTheirDeclaredForm) {
    const auto object = [](std::string_view name, FunctionValue value) {
        return argumentObject({{std::string(name), std::move(value)}});
    };
    EXPECT_EQ(object("upgradeJson", encodeArgument<Digits>(3)), R"({"upgradeJson":"3"})");
    EXPECT_EQ(object("cardNumber", encodeArgument<int>(2)), R"({"cardNumber":2})");
    EXPECT_EQ(object("lastID", encodeArgument<std::int64_t>(9007199254740993)),
              R"({"lastID":9007199254740993})");
    // A record travels as JSON text inside a JSON string, so it is escaped twice: the name "
    // becomes \" in the inner text and \\\" in the outer one.
    EXPECT_EQ(object("jsonPrize", encodeArgument<Prize>({1, "\""})),
              R"({"jsonPrize":"{\"gold\":1,\"name\":\"\\\"\"}"})");
    EXPECT_EQ(object("currentIp", encodeArgument<std::optional<std::string>>(std::nullopt)),
              R"({"currentIp":null})");
    // An empty name is kept as a key and a default value is written as null, the body that
    // CloudApiTest sees for a function without an argument.
    EXPECT_EQ(object("", {}), R"({"":null})");
    EXPECT_EQ(argumentObject({}), "{}");
}

} // namespace
} // namespace orvanta
