#include "backend/saved_moments.h"

#include <nlohmann/json.hpp>

#include <array>

namespace orvanta {
namespace {

/// Every column that holds a moment, each moved by one statement with the step as its parameter. The order
/// in which answers were kept (`written`) is no moment.
constexpr std::array momentColumns{
    "UPDATE players SET joined = joined - ?1 WHERE joined > 0",
    "UPDATE tokens SET expires = expires - ?1 WHERE expires > 0",
    "UPDATE ledger SET at = at - ?1 WHERE at > 0",
    "UPDATE scores SET updated = updated - ?1 WHERE updated > 0",
    "UPDATE analytics_sessions SET started = started - ?1 WHERE started > 0",
    "UPDATE kept_answers SET at = at - ?1 WHERE at > 0",
};

constexpr std::string_view dayPattern = "yyyy-MM-dd";
constexpr std::size_t dayLength = 10;

/// A text that is a moment as the documents write one, and nothing else: "2027-01-04T10:00:00.250Z", or
/// a day, "2027-01-04".
std::optional<Instant> momentIn(const std::string& text) {
    if (text.size() == dayLength) return parseDate(text, dayPattern);
    if (text.size() < dayLength * 2 || text[dayLength] != 'T' || !text.ends_with('Z')) return std::nullopt;
    const auto moment = parseIso(text);
    if (!moment || formatIso(*moment) != text) return std::nullopt;
    return moment;
}

/// Whether any moment changed. The default moment means none was set, and stays.
bool moveMoments(nlohmann::ordered_json& value, const ClockStepBack& back) {
    if (value.is_structured()) {
        bool moved = false;
        for (auto& element : value) moved = moveMoments(element, back) || moved;
        return moved;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    const auto moment = momentIn(text);
    if (!moment || *moment <= Instant{}) return false;
    const Instant moved = movedBack(*moment, back);
    if (moved == *moment) return false;
    value = text.size() == dayLength ? formatDate(moved, dayPattern) : formatIso(moved);
    return true;
}

} // namespace

Instant movedBack(Instant moment, const ClockStepBack& back) {
    const Instant before = back.now + back.step;
    const bool begun = moment <= before && moment == startOfDay(moment);
    if (!begun) return moment - back.step;
    const Instant today = startOfDay(back.now);
    if (moment <= today) return moment;
    return moment - std::chrono::ceil<std::chrono::weeks>(moment - today);
}

void moveSavedMoments(Store& store, const ClockStepBack& back) {
    for (const char* statement : momentColumns) store.run(statement, {std::int64_t{back.step.count()}});
    for (const Store::Row& row : store.run("SELECT name, owner, body FROM documents")) {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(row.text(2), nullptr, false);
        if (document.is_discarded() || !moveMoments(document, back)) continue;
        store.run("UPDATE documents SET body = ? WHERE name = ? AND owner = ?",
                  {document.dump(), row.text(0), row.text(1)});
    }
}

} // namespace orvanta
