/*
 * Checks which addresses count as this machine, how an address is split into a request's target,
 * and which typed text is accepted. isLoopbackHttp answers whether plain HTTP may be used, while
 * targetOf says where the request goes without judging the host, so both are held to the same
 * reading of an address. The text tests cover strict UTF-8 decoding and the rule built for names
 * and similar input.
 */
#include "engine/loopback.h"
#include "engine/text.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

TEST(Loopback, OneAnswerForEveryFormOfAnAddress) {
    // Case and brackets don't matter, but an IPv4 address needs four plain decimal parts. Short or
    // zero-led forms such as 127.1 and 0127.0.0.1 are refused, because other parsers may read them
    // as different addresses.
    const std::vector<std::pair<std::string_view, bool>> hosts{
        {"localhost", true},
        {"LocalHost", true},
        {"127.0.0.1", true},
        {"127.4.5.6", true},
        {"127.255.255.255", true},
        {"[::1]", true},
        {"::1", true},
        {"[0:0:0:0:0:0:0:1]", true},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"127.1", false},
        {"0127.0.0.1", false},
        {"127.0.0.1.example", false},
        {"localhost.example", false},
        {"[::2]", false},
        {"[::ffff:8.8.8.8]", false},
        {"", false},
        {"[::1", false},
        {"example.org", false},
    };
    for (const auto& [host, loopback] : hosts) EXPECT_EQ(isLoopbackHost(host), loopback) << host;

    // The scheme must be http, so https to the same host gives false. A port must be a number if
    // its colon is there, and a name before an @ is refused.
    const std::vector<std::pair<std::string_view, bool>> addresses{
        {"http://127.0.0.1", true},
        {"http://127.0.0.1:8270", true},
        {"http://127.0.0.9:8270/v1/status", true},
        {"http://localhost/", true},
        {"http://[::1]:8270/v1", true},
        {"https://127.0.0.1", false},
        {"http://127.0.0.1.example:80", false},
        {"http://127.0.0.1:80x", false},
        {"http://127.0.0.1:", false},
        {"http://[::1]x", false},
        {"http://user@127.0.0.1", false},
        {"http://example.org/127.0.0.1", false},
        {"127.0.0.1:8270", false},
    };
    for (const auto& [address, loopback] : addresses) EXPECT_EQ(isLoopbackHttp(address), loopback) << address;

    // The host keeps its brackets here, while targetOf below gives it without them.
    const auto withPort = authorityOf("[::1]:8270");
    ASSERT_TRUE(withPort);
    EXPECT_EQ(withPort->host, "[::1]");
    EXPECT_EQ(withPort->port, 8270);
    // A missing port stays empty at this level; the default is filled in when a target is made.
    EXPECT_EQ(authorityOf("localhost")->port, std::nullopt);
}

// The same address is put to readAddress, isLoopbackHttp and targetOf, so that the check and the
// connection can't disagree about the host.
TEST(Loopback, OneReadingOfAnAddressDecidesWhetherItIsSafeAndWhereItGoes) {
    struct Case {
        std::string_view address;
        bool safe;
        // Authority and path joined by a space, or empty when targetOf gives nothing.
        std::optional<std::string_view> target;
    };
    const Case cases[] = {
        {"http://localhost:8270?x=1", true, "localhost:8270 /?x=1"},
        {"http://0x7f.1:8270/", false, "0x7f.1:8270 /"},
        {"http://127.1:8270/", false, "127.1:8270 /"},
        {"http://LOCALHOST", true, "LOCALHOST /"},
        {"https://127.0.0.1/v1", false, std::nullopt},
    };
    for (const Case& expected : cases) {
        const auto read = readAddress(expected.address);
        ASSERT_TRUE(read) << expected.address;
        // The loopback client carries exactly the requests that plain HTTP may reach.
        EXPECT_EQ(!read->secure && read->loopback, expected.safe) << expected.address;
        EXPECT_EQ(isLoopbackHttp(expected.address), expected.safe) << expected.address;
        const auto target = targetOf(expected.address);
        EXPECT_EQ(target ? std::optional(target->authority + " " + target->path) : std::nullopt,
                  expected.target)
            << expected.address;
    }
    // readAddress fills in 443 for https, although targetOf refuses that scheme.
    EXPECT_EQ(readAddress("https://example.org")->target.port, 443);
}

TEST(Loopback, ATargetNeedsPlainHttpAndAHost) {
    struct Case {
        // The authority is kept as written, with brackets and without an added port. The host
        // loses its brackets, the port defaults to 80, and a query with no path gets a slash in
        // front: ?a=1 becomes /?a=1.
        std::string_view address;
        std::string_view authority, host;
        int port;
        std::string_view path;
    };
    const std::vector<Case> targets{
        {"http://127.0.0.1:8270", "127.0.0.1:8270", "127.0.0.1", 8270, "/"},
        {"http://127.0.0.1:8270/v1/board/own?limit=5", "127.0.0.1:8270", "127.0.0.1", 8270,
         "/v1/board/own?limit=5"},
        {"http://[::1]:80/v1", "[::1]:80", "::1", 80, "/v1"},
        {"http://localhost:1/a%20b", "localhost:1", "localhost", 1, "/a%20b"},
        {"http://localhost:1?a=1", "localhost:1", "localhost", 1, "/?a=1"},
        {"http://127.0.0.1", "127.0.0.1", "127.0.0.1", 80, "/"},
    };
    for (const Case& expected : targets) {
        const auto target = targetOf(expected.address);
        ASSERT_TRUE(target) << expected.address;
        EXPECT_EQ(target->authority, expected.authority);
        EXPECT_EQ(target->host, expected.host);
        EXPECT_EQ(target->port, expected.port);
        EXPECT_EQ(target->path, expected.path);
    }
    // 65536 is one past the highest port. A space or a line break in the path could end the
    // request line early and add a header of the sender's choosing.
    for (const std::string_view refused :
         {"http://127.0.0.1:", "http://127.0.0.1:65536", "http://127.0.0.1:80x", "https://127.0.0.1:443",
          "http://user@127.0.0.1:80", "http://:80/", "http://127.0.0.1:80/a b",
          "http://127.0.0.1:80/\r\nX: y", "127.0.0.1:80"})
        EXPECT_FALSE(targetOf(refused)) << refused;
}

TEST(Utf8, OnlyTheShortestFormOfRealCharactersIsText) {
    // One character for each encoded length, from one byte to four.
    EXPECT_EQ(decodeUtf8("a\u00e9\u20ac\U0001F600"), std::u32string(U"a\u00e9\u20ac\U0001F600"));
    // Empty text decodes to an empty string, which differs from the empty optional that means
    // broken input.
    EXPECT_EQ(decodeUtf8(""), std::u32string());
    // Longer spellings are refused because a check that looks for '/' as one byte would miss them:
    // C0 AF carries the bits of 2F.
    const std::vector<std::string_view> broken{
        "\xED\xA0\x80",     // a surrogate
        "\xED\xBF\xBF",     // the last surrogate
        "\xC0\xAF",         // '/' spelt in two bytes
        "\xE0\x80\xAF",     // and in three
        "\xF0\x80\x80\xAF", // and in four
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\x80",             // a continuation alone
        "\xE2\x82",         // cut short
        "\xFF",
    };
    // PrintToString escapes the bytes, which could not be printed as text.
    for (const std::string_view text : broken) EXPECT_FALSE(decodeUtf8(text)) << testing::PrintToString(text);
}

// Bytes that aren't UTF-8 give NotText, and text with nothing visible in it gives Blank. Control
// characters, line separators and marks that change the writing direction give Unsafe even beside
// letters.
TEST(TypedText, OneRuleRefusesWhatCouldBreakALineOrHideItself) {
    using enum TypedTextProblem;
    const std::vector<std::pair<std::string_view, TypedTextProblem>> texts{
        {"Falcon", None},
        {"A\u00f1il \u00e9t\u00e9", None},
        {"\u7530\u4e2d", None},
        {"Zo\u00eb\u200B", None}, // a zero-width space beside letters hides nothing
        {"\U0001F985", None},
        {"", Blank},
        {"   ", Blank},
        {"\u200B\u200B", Blank},
        {"\u3164", Blank},        // the Hangul filler
        {"\u2800 \u00a0", Blank}, // the blank braille pattern and a no-break space
        {"\uFE0F\u2060", Blank},
        // A shorthand format control, an Egyptian joiner and a Hangul choseong filler.
        {"\U0001BCA0\U00013430\u115F", Blank},
        {"\u0600", None}, // the Arabic number sign is drawn
        {"a\tb", Unsafe},
        {"a\nb", Unsafe},
        {"a\u0085b", Unsafe},
        {"a\u2028b", Unsafe},
        {"a\u2029b", Unsafe},
        {"\u202Eevil", Unsafe},
        {"\u2067x", Unsafe},
        {"\u200Fx", Unsafe},
        {"a\xC0\xAF", NotText},
        {"\xFF", NotText},
    };
    for (const auto& [text, problem] : texts)
        EXPECT_EQ(typedTextProblem(text), problem) << testing::PrintToString(text);
}

} // namespace
} // namespace orvanta
