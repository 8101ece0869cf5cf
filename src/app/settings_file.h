#pragma once

#include "services/settings.h"

#include <filesystem>
#include <functional>

namespace orvanta {

/// The value of an environment variable, or the empty text.
using Environment = std::function<std::string(const std::string& name)>;

std::string processEnvironment(const std::string& name);

/// Where the game keeps its files on this device.
struct Folders {
    std::filesystem::path config;
    std::filesystem::path data;

    std::filesystem::path settingsFile() const { return config / "settings.json"; }
    std::filesystem::path database() const { return data / "backend.db"; }
};

// The next two throw std::runtime_error with one plain line, which a program prints before it gives up.

/// The XDG folders, or `dataDir` for both when it is given, where they are, with no symbolic link on the way.
/// Makes them, and checks that data can be written.
Folders prepareFolders(const std::string& dataDir, const Environment& environment = processEnvironment);

/// Reads the settings file, then the overrides: `ORVANTA_SERVICES_ADDRESS` for `servicesAddress`, and so on.
/// Secrets that the local back end needs and nobody has set are made, and saved for the owner's eyes only.
Settings loadSettings(const Folders& folders, const Environment& environment = processEnvironment);

/// Points every address and link that is not set at a local back end, embedded or on its own, if it serves
/// them.
Settings withLocalBackend(Settings settings, const std::string& backendAddress);

} // namespace orvanta
