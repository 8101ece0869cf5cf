// An input is the body of a reply. It goes to every reader that a reply, or a piece of one, can reach.

#include "engine/numbers.h"
#include "engine/text.h"
#include "fuzz/fuzzed_replies.h"
#include "session/rules.h"
#include "simulation/invariants.h"

namespace orvanta {
namespace {

/// The game sends some records back, so what was read must survive being written and read again.
template <class Record>
void readAs(const json::Value& document) {
    // A fresh record for each try keeps values of an earlier document out of this one.
    Record record{};
    try {
        json::read(document, record);
    } catch (const ReadError&) {
        // A document that does not fit this record is the usual case, since each one is tried as
        // every type in the list.
        return;
    }
    static const std::string blank = toJson(Record{});
    const std::string written = toJson(record);
    // A record equal to its defaults carries nothing from the input, so the second reading is
    // spared.
    if (written == blank) return;
    // A ReadError from this second reading is not caught here: what the game wrote itself has to
    // be readable.
    expect(toJson(fromJson<Record>(written)) == written, "A record changed on its way back: " + written);
}

void readRecords(std::string_view text) {
    bool parsed = false;
    try {
        // The types travel wrapped in type_identity, so the loop over the list does not build a
        // record just to name its type.
        json::visitDocument(text, [&](const json::Value& document) {
            parsed = true;
            boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, FuzzedReplies>>(
                [&](auto type) { readAs<typename decltype(type)::type>(document); });
        });
    } catch (const ReadError&) {
        // Before the flag is set, the error means that the text is no JSON, which is fine.
        // Afterwards it can only come from a record's way back, and must reach the fuzzer.
        if (parsed) throw;
    }
}

void readPlainValues(std::string_view text) {
    parseBool(text);
    if (const auto number = parseInt64(text))
        expect(parseInt64(std::to_string(*number)) == number, "Integer");
    if (const auto number = parseInt(text)) convertToHHMMSS(*number);
    if (const auto number = parseFloat(text)) formatNumber(*number);
    // A double may lie far outside the range of int, which puts the saturating cast to use.
    if (const auto number = parseDouble(text)) saturate(roundHalfEven(*number, 2));
    if (const auto moment = parseIso(text)) expect(parseIso(formatIso(*moment)) == moment, "ISO date");
    if (const auto moment = parseDate(text, seasonEndPattern)) {
        // Unlike the ISO check, which compares moments, this one demands the very same text back.
        expect(formatDate(*moment, seasonEndPattern) == text, "Season's end");
    }
}

void showAsText(std::string_view text) {
    const std::string html = labelToHtml(text);
    // Text from the input must have its angle brackets escaped, so whatever tag is left has to be
    // one of the three that labels produce.
    for (auto at = html.find('<'); at != html.npos; at = html.find('<', at + 1)) {
        const auto tag = std::string_view{html}.substr(at);
        expect(tag.starts_with("<font color=\"#") || tag.starts_with("</font>") || tag.starts_with("<br>"),
               "A label lets a tag through.");
    }
    const std::string literal = scriptLiteral(text);
    // The search skips the opening quote at position 0. The first hit must then be the closing
    // quote at the very end.
    expect(literal.find_first_of("'\n<", 1) == literal.size() - 1,
           "A text breaks out of its script literal.");
}

} // namespace
} // namespace orvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The limits on parts and label length keep a long input from slowing the run.
    constexpr std::size_t mostParts = 4;
    constexpr std::size_t longestLabel = 512;
    const std::string_view reply{reinterpret_cast<const char*>(data), size};
    orvanta::showAsText(reply.substr(0, longestLabel));
    const auto parts = orvanta::splitReply(reply);
    // The smaller of the two counts is taken because a span's first() may not ask for more
    // elements than there are.
    for (const std::string& part : std::span{parts}.first(std::min(parts.size(), mostParts))) {
        orvanta::readPlainValues(part);
        orvanta::readRecords(part);
    }
    return 0;
}
