#pragma once

#include "app/file_replacement.h"
#include "engine/device.h"

#include <filesystem>
#include <map>

namespace orvanta {

/// Preferences in a JSON file that only its owner can read. Each change replaces the file in one step.
class PreferencesFile : public Preferences {
public:
    /// Throws when the file exists and cannot be read: starting afresh would lose a guest's town.
    explicit PreferencesFile(std::filesystem::path path, FileCalls calls = systemFileCalls());

    std::optional<std::string> read(const std::string& key) const override;
    void write(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

private:
    using Values = std::map<std::string, std::string>;

    void save(Values values);

    std::filesystem::path path_;
    FileCalls calls_;
    Values values_;
};

} // namespace orvanta
