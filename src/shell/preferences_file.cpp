#include "shell/preferences_file.h"

#include "engine/json.h"

#include <QFile>
#include <fmt/core.h>

namespace orvanta {

PreferencesFile::PreferencesFile(std::filesystem::path path, FileCalls calls)
    : path_(std::move(path)), calls_(calls) {
    QFile file(path_);
    if (!file.exists()) return;
    try {
        if (!file.open(QIODevice::ReadOnly)) throw ReadError(file.errorString().toStdString());
        // An empty file is what a failed save leaves behind, not a device that was never played on.
        values_ = fromJson<Values>(file.readAll().toStdString());
    } catch (const ReadError&) {
        // The parser's own message may quote the file, which holds the guest's token.
        throw std::runtime_error(fmt::format("The preferences in {} cannot be read.", path_.string()));
    }
}

std::optional<std::string> PreferencesFile::read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional{found->second};
}

void PreferencesFile::write(const std::string& key, const std::string& value) {
    Values values = values_;
    values[key] = value;
    save(std::move(values));
}

void PreferencesFile::remove(const std::string& key) {
    Values values = values_;
    values.erase(key);
    save(std::move(values));
}

void PreferencesFile::save(Values values) {
    if (values == values_) return;
    // The file holds the new values even when its folder was not synced: so must memory, or the next
    // save would drop this change.
    if (!replaceFile(path_, toJson(values), calls_))
        qWarning("The folder of %s could not be synced.", path_.c_str());
    values_ = std::move(values);
}

} // namespace orvanta
