/*
 * Pins down what the engine's readers and writers do with numbers, dates, split replies, labels
 * and JSON records. Most cases go straight from a literal text to an expected one, so a change in
 * rounding, escaping or key matching shows up as a changed string. Bad input has two outcomes
 * here: the plain parsers return an empty optional, while the reply splitter and the record reader
 * throw ReadError. The two record types exist for these tests and reach the JSON functions through
 * ORVANTA_RECORD.
 */
#include "engine/json.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "engine/time.h"
#include "support/turkish_locale.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace orvanta {
namespace {

using testing::ElementsAre;

TEST(Numbers, GeneralFormatHasSevenDigitsAndNoNeedlessPoint) {
    // 12345678 has eight digits, one more than the format keeps, so it turns to an exponent and
    // rounds to 1.234568E+07. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{30.8F, "30.8"},       {500, "500"},
                                                   {1234.56F, "1234.56"}, {1.F / 3, "0.3333333"},
                                                   {-0.F, "0"},           {12345678.F, "1.234568E+07"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text);
}

TEST(Numbers, TiesRoundToEvenAndCastsSaturate) {
    // 0.125 and 0.375 are exact in binary, so both are true ties: 12.5 hundredths go down to the
    // even 12, and 37.5 go up to the even 38.
    EXPECT_EQ(formatNumber(roundHalfEven(0.125, 2)), "0.12");
    EXPECT_EQ(formatNumber(roundHalfEven(0.375, 2)), "0.38");
    // The fraction is cut off towards zero, not floored, which would give -3.
    EXPECT_EQ(saturate(-2.9), -2);
    EXPECT_EQ(saturate(1e20), 2147483647);
    EXPECT_EQ(saturate(std::nan("")), 0);
    // 32 to the power 1.4 is 128 on paper, but 1.4F lies slightly below 1.4. The result falls just
    // short of 128 and the cast cuts it to 127.
    EXPECT_EQ(saturate(power(32, 1.4F)), 127);
}

TEST(Numbers, ParsingIsStrict) {
    EXPECT_EQ(parseInt(" +42 "), 42);
    EXPECT_EQ(parseBool(" TRUE "), true);
    EXPECT_EQ(parseBool("1"), std::nullopt);
    // 2147483648 is one more than an int can hold, so it is refused and not saturated.
    for (const char* text : {"", "4 2", "1.5", "12a", "+-1", "2147483648"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_EQ(parseFloat(text), std::nullopt) << text;
}

TEST(Dates, ReadEveryIsoFormAsTheSameInstant) {
    // A time without a zone counts as UTC, and an offset is subtracted: 01:00 at +02:00 is 23:00
    // of the day before, here also of the year before.
    for (const char* text : {"2025-12-31T23:00:00Z", "2025-12-31T23:00:00", "2026-01-01T01:00:00+02:00",
                             "2025-12-31T23:00:00.0000000Z"}) {
        EXPECT_EQ(formatIso(parseIso(text).value()), "2025-12-31T23:00:00Z") << text;
    }
    EXPECT_EQ(formatIso(parseIso("0001-01-01T00:00:00.25").value()), "0001-01-01T00:00:00.250Z");
    for (const char* text : {"", "2025-02-30", "2025-12-31T24:00:00", "2025-12-31T23:00:00+2"}) {
        EXPECT_FALSE(parseIso(text)) << text;
    }
}

TEST(Dates, ReadEachFormOfAnHttpDate) {
    for (const char* text :
         {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"})
        EXPECT_EQ(formatIso(parseHttpDate(text).value()), "1994-11-06T08:49:37Z") << text;
    // The two-digit year takes its century from its value: 94 above became 1994, while 26 becomes
    // 2026.
    EXPECT_EQ(formatIso(parseHttpDate("Tue, 06-Jan-26 09:00:02 GMT").value()), "2026-01-06T09:00:02Z");
    for (const char* text : {"", "2", "Sun, 06 Nov 1994 08:49 GMT", "Sun, 36 Nov 1994 08:49:37 GMT",
                             "Sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT extra",
                             "Sun, 006 Nov 1994 08:49:37 GMT"})
        EXPECT_FALSE(parseHttpDate(text)) << text;
}

TEST(Text, RepliesSplitOnlyOutsideJsonStrings) {
    // An escaped quote does not end a string, but the quote after an escaped backslash does. The
    // final semicolon yields an empty last part.
    EXPECT_THAT(splitReply(R"({"a":"x;\";y"};0;{"b":"\\"};)"),
                ElementsAre(R"({"a":"x;\";y"})", "0", R"({"b":"\\"})", ""));
    // Two parts are too few when the caller asks for three.
    EXPECT_THROW(splitReply("{};{}", 3), ReadError);
}

TEST(Text, LabelsShowAllButColourLiterally) {
    // A closing tag with no open colour and a colour that is not six hex digits are escaped like
    // ordinary text.
    EXPECT_EQ(labelToHtml("<color=#F8913F>a&b</color>\n<img src=\"x\"></color><color=#12345\">"),
              "<font color=\"#F8913F\">a&amp;b</font><br>&lt;img "
              "src=&quot;x&quot;&gt;&lt;/color&gt;&lt;color=#12345&quot;&gt;");
    EXPECT_EQ(scriptLiteral("1');\\\n"), R"('1\x27);\x5c\x0a')");
}

struct Sample {
    int Count = 7;
    float Share = 0;
    std::string Level;
    std::vector<bool> Flags;
    std::optional<Instant> Due;
};
ORVANTA_RECORD(Sample, Count, Share, Level, Flags, Due)

TEST(Json, ReadsLooselyAndWritesInOrder) {
    // Keys match in whatever case, and the unknown "other" is skipped. Count is absent and keeps
    // its default 7, a null flag becomes false, and numbers and strings convert into each other.
    const auto sample =
        fromJson<Sample>(R"({"flags":[true,null],"other":{},"SHARE":"0.35","level":3,"Due":null})");
    EXPECT_EQ(toJson(sample), R"({"Count":7,"Share":0.35,"Level":"3","Flags":[true,false],"Due":null})");
    // The byte 0xFF cannot occur in UTF-8, so the replacement character is written in its place.
    EXPECT_EQ(toJson(std::string{"a\"\n\xff"}), "\"a\\\"\\n\uFFFD\"");
}

TEST(Json, TellsNoRecordFromABadOne) {
    // Blank text and null mean that there is no record, which is an empty result and not an error.
    for (const char* text : {"", " ", "null"}) EXPECT_FALSE(fromJsonIfAny<Sample>(text));
    for (const char* text : {"{", "5", "[]", R"({"Count":2147483648})", R"({"Count":1.5})", R"({"Flags":3})",
                             R"({"Level":[]})", R"({"Due":"soon"})"}) {
        EXPECT_THROW(fromJsonIfAny<Sample>(text), ReadError) << text;
    }
}

TEST(Json, TellsWhetherTwoRecordsWouldBeWrittenAlike) {
    // Due needs a value here, because one change below resets it and another adds to it through
    // the pointer.
    const Sample base{.Share = 0.5F, .Level = "3", .Flags = {true, false}, .Due = Instant{}};
    EXPECT_TRUE(json::same(base, Sample(base)));
    const std::vector<std::function<void(Sample&)>> changes{
        [](Sample& s) { s.Count = 8; },        [](Sample& s) { s.Share = -0.5F; },
        [](Sample& s) { s.Level += ' '; },     [](Sample& s) { s.Flags.back() = true; },
        [](Sample& s) { s.Flags.pop_back(); }, [](Sample& s) { s.Due.reset(); },
        [](Sample& s) { *s.Due += 1ms; },
    };
    // Each change touches one field of a fresh copy. The comparison and the written text must both
    // notice it, so that neither can drift from the other.
    for (const auto& change : changes) {
        Sample changed = base;
        change(changed);
        EXPECT_FALSE(json::same(base, changed)) << toJson(changed);
        EXPECT_NE(toJson(base), toJson(changed));
    }
    const std::map<std::string, Sample> one{{"a", base}};
    EXPECT_FALSE(json::same(one, {{"b", base}}));
    EXPECT_FALSE(json::same(one, {{"a", Sample{}}}));
}

struct Switch {
    bool Visible = false;
};
ORVANTA_RECORD(Switch, Visible)

TEST(Text, NoLocaleTurnsTheCaseOfKeysOrSwitches) {
    const TurkishLocale turkish;
    if (!turkish.available()) GTEST_SKIP() << TurkishLocale::missing;
    EXPECT_TRUE(equalsIgnoringCase("Idempotency-Key", "IDEMPOTENCY-KEY"));
    EXPECT_TRUE(equalsIgnoringCase("content-length", "Content-Length"));
    EXPECT_TRUE(fromJson<Switch>(R"({"VISIBLE":true})").Visible);
    EXPECT_EQ(parseBool("True"), true);
}

} // namespace
} // namespace orvanta
