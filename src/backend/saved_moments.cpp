#include "backend/saved_moments.h"

#include "backend/transaction.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace orvanta {
namespace {

struct MomentColumn {
    std::string_view table;
    std::string_view column;
};

/// Every column that holds a moment. The order in which answers were kept (`written`) is no moment.
constexpr std::array momentColumns{
    MomentColumn{"players", "joined"},
    MomentColumn{"tokens", "expires"},
    MomentColumn{"ledger", "at"},
    MomentColumn{"scores", "updated"},
    MomentColumn{"analytics_sessions", "started"},
    MomentColumn{"kept_answers", "at"},
};

/// A text that is a moment as the documents write one, and nothing else: "2027-01-04T10:00:00.250Z".
std::optional<Instant> momentIn(const std::string& text) {
    if (text.size() < 20 || text[10] != 'T' || !text.ends_with('Z')) return std::nullopt;
    const auto moment = parseIso(text);
    if (!moment || formatIso(*moment) != text) return std::nullopt;
    return moment;
}

/// Whether any moment changed. The default moment means none was set, and stays.
bool moveMoments(nlohmann::ordered_json& value, Duration step) {
    if (value.is_structured()) {
        bool moved = false;
        for (auto& element : value) moved = moveMoments(element, step) || moved;
        return moved;
    }
    if (!value.is_string()) return false;
    const auto moment = momentIn(value.get_ref<const std::string&>());
    if (!moment || *moment <= Instant{}) return false;
    const bool midnight = *moment == startOfDay(*moment);
    value = formatIso(*moment - (midnight ? wholeWeeksOf(step) : step));
    return true;
}

} // namespace

Duration wholeWeeksOf(Duration step) {
    return std::chrono::ceil<std::chrono::weeks>(step);
}

void moveSavedMoments(Store& store, Duration step) {
    const std::int64_t milliseconds = step.count();
    for (const auto& [table, column] : momentColumns) {
        // Names from the list above; the step reaches SQLite as a parameter.
        store.run(fmt::format("UPDATE {0} SET {1} = {1} - ? WHERE {1} > 0", table, column), {milliseconds});
    }
    for (const Store::Row& row : store.run("SELECT name, owner, body FROM documents")) {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(row.text(2), nullptr, false);
        if (document.is_discarded() || !moveMoments(document, step)) continue;
        store.run("UPDATE documents SET body = ? WHERE name = ? AND owner = ?",
                  {document.dump(), row.text(0), row.text(1)});
    }
}

} // namespace orvanta
