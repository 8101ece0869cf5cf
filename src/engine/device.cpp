#include "engine/device.h"

#include "engine/json.h"

#include <algorithm>

namespace orvanta {
namespace {

std::string earlierKey(const std::string& key) {
    return key + "Earlier";
}

} // namespace

void Preferences::replaceKeepingEarlier(const std::string& key, const std::string& value) {
    const std::optional<std::string> current = read(key);
    if (current == value) return;
    if (current && !current->empty()) {
        std::vector<std::string> kept = earlier(key);
        if (std::ranges::find(kept, *current) == kept.end()) kept.push_back(*current);
        // The list first: should the second write fail, the old value is still the one in use.
        write(earlierKey(key), toJson(kept));
    }
    write(key, value);
}

std::vector<std::string> Preferences::earlier(const std::string& key) const {
    const std::optional<std::string> stored = read(earlierKey(key));
    return stored ? fromJsonIfAny<std::vector<std::string>>(*stored).value_or(std::vector<std::string>{})
                  : std::vector<std::string>{};
}

} // namespace orvanta
