/*
 * Finds or makes the game's folders, and builds its settings from a JSON file, environment
 * variables and freshly made secrets. The folders come first, since the settings file lies in one
 * of them. Loading then reads the text, lays the overrides over it, checks the addresses and
 * lastly saves any secret it had to make. Filling empty addresses with those of a local back end
 * is a separate step on the finished settings, and is never written to the file.
 */
#include "app/settings_file.h"

#include "app/file_replacement.h"
#include "engine/loopback.h"
#include "engine/text.h"
#include "session/documentation_rules.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using Setting = std::string Settings::*;

struct NamedSetting {
    const char* name;
    Setting member;
};

// An empty `localPath` means that the back end serves this at its root, while no value means that
// it doesn't serve it at all. The two must not be confused: `loadSettings` trims only the first
// kind, and `withLocalBackend` skips only the second.
struct Address : NamedSetting {
    /// Where the local back end serves it, if it does.
    std::optional<std::string_view> localPath;
    /// A link opens in the device's browser. The game itself talks to every other address.
    bool link = false;
};

constexpr std::array<NamedSetting, 2> secrets{{
    {"apiKey", &Settings::apiKey},
    {"signInPassword", &Settings::signInPassword},
}};

constexpr auto addresses = std::to_array<Address>({
    {{"servicesAddress", &Settings::servicesAddress}, ""},
    {{"userManagementAddress", &Settings::userManagementAddress}, ""},
    {{"webSiteAddress", &Settings::webSiteAddress}, ""},
    {{"addressEchoLink", &Settings::addressEchoLink}, "/address"},
    {{"chainApiAddress", &Settings::chainApiAddress}, ""},
    {{"documentationAddress", &Settings::documentationAddress}, "", true},
    {{"whitepaperLink", &Settings::whitepaperLink}, DocumentationPage::whitepaper, true},
    {{"gameGuideLink", &Settings::gameGuideLink}, DocumentationPage::gameGuide, true},
    {{"termsLink", &Settings::termsLink}, DocumentationPage::terms, true},
    {{"walletGuideLink", &Settings::walletGuideLink}, std::nullopt, true},
    {{"chatServerLink", &Settings::chatServerLink}, std::nullopt, true},
    {{"socialAccountLink", &Settings::socialAccountLink}, std::nullopt, true},
});

[[noreturn]] void failWithErrno(std::string_view what, const fs::path& path) {
    // The reason is read before anything else here can change errno. Callers must likewise come
    // here straight after the call that failed.
    const std::string reason = std::generic_category().message(errno);
    throw std::runtime_error(fmt::format("Cannot {} {}: {}.", what, path.string(), reason));
}

fs::path xdgFolder(const Environment& environment, const std::string& variable, const char* belowHome) {
    const fs::path chosen = environment(variable);
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative path does.
    if (chosen.is_absolute()) return chosen / "orvanta";
    const fs::path home = environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: choose a folder with --data-dir.");
    return home / belowHome / "orvanta";
}

/// Gives where the folder is, with no symbolic link on the way: a home, or a folder given, may be reached
/// through one, and the database refuses to be opened through a link.
fs::path makeFolder(const fs::path& folder) {
    std::error_code failure;
    // `create_directories` gives true only when it made the folder, so one that was there already
    // keeps its permissions.
    if (fs::create_directories(folder, failure)) fs::permissions(folder, fs::perms::owner_all, failure);
    fs::path resolved = failure ? fs::path() : fs::canonical(folder, failure);
    if (!failure) return resolved;
    throw std::runtime_error(
        fmt::format("Cannot make the folder {}: {}.", folder.string(), failure.message()));
}

std::string newSecret() {
    std::array<std::uint64_t, 3> bits{};
    if (::getentropy(bits.data(), sizeof bits) != 0) throw std::runtime_error("Cannot make a random secret.");
    // Each number is padded to 16 hexadecimal digits, so a secret has 48 characters even when a
    // number starts with zeros.
    return fmt::format("{:016x}{:016x}{:016x}", bits[0], bits[1], bits[2]);
}

/// A first file lists every setting, so that its reader sees what can be set.
std::string settingsText(const fs::path& file) {
    std::ifstream stream(file);
    // A missing file yields only text here. It reaches the disk later, if `makeMissingSecrets` has
    // a secret to save.
    if (!stream && errno == ENOENT) return toJson(Settings{});
    // Opening a directory as a stream can succeed, so it is tested for on its own.
    if (!stream || fs::is_directory(file)) failWithErrno("read the settings file", file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

Settings parseSettings(const std::string& text, const fs::path& file) {
    try {
        return fromJson<Settings>(text);
    } catch (const ReadError&) {
        throw std::runtime_error(
            fmt::format("The settings file {} is not a JSON object of texts.", file.string()));
    }
}

// Each capital starts a new word: `apiKey` becomes `ORVANTA_API_KEY`.
std::string variableFor(std::string_view setting) {
    std::string variable = "ORVANTA_";
    for (const char letter : setting) {
        if (isAsciiUpper(letter)) variable += '_';
        variable += asciiUpper(letter);
    }
    return variable;
}

void applyOverrides(Settings& settings, const Environment& environment) {
    json::forEachMember<Settings>([&](auto member) {
        std::string value = environment(variableFor(member.name));
        // An empty variable counts as unset, so an override can replace a setting but not clear
        // it.
        if (!value.empty()) settings.*member.pointer = std::move(value);
    });
}

void checkAddress(const Address& address, const std::string& value) {
    // A link may use plain http to any host, but an address that the game itself talks to only on
    // this machine. An empty value passes, as it means not set.
    const bool plainAllowed = address.link ? value.starts_with("http://") : isLoopbackHttp(value);
    if (value.empty() || value.starts_with("https://") || plainAllowed) return;
    throw std::runtime_error(fmt::format("The setting {} must be an https address, or an http one{}.",
                                         address.name, address.link ? "" : " on this machine"));
}

/// Whatever else the file holds stays as it is, and no override is saved.
void makeMissingSecrets(Settings& settings, const std::string& text, const fs::path& file) {
    // The file's own text is parsed again, rather than the settings written out, because those
    // already carry the overrides. The ordered type keeps the members in the file's order.
    auto saved = nlohmann::ordered_json::parse(text);
    bool made = false;
    for (const auto& [name, member] : secrets) {
        // A secret given by an override is not empty, so none is made for it and the file isn't
        // touched on its account.
        if (!(settings.*member).empty()) continue;
        saved[name] = settings.*member = newSecret();
        made = true;
    }
    if (!made) return;
    replaceFile(file, saved.dump(4) + '\n');
}

} // namespace

std::string processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

Folders prepareFolders(const std::string& dataDir, const Environment& environment) {
    const Folders named = dataDir.empty() ? Folders{xdgFolder(environment, "XDG_CONFIG_HOME", ".config"),
                                                    xdgFolder(environment, "XDG_DATA_HOME", ".local/share")}
                                          : Folders{dataDir, dataDir};
    const Folders folders{makeFolder(named.config), makeFolder(named.data)};
    // Only the data folder is tested for writing; the settings folder may be read-only as long as
    // no secret has to be saved.
    if (::access(folders.data.c_str(), W_OK) != 0) failWithErrno("write to the folder", folders.data);
    return folders;
}

Settings loadSettings(const Folders& folders, const Environment& environment) {
    const fs::path file = folders.settingsFile();
    const std::string text = settingsText(file);
    Settings settings = parseSettings(text, file);
    // Overrides go in before the checks, so an address from the environment meets the same rules
    // as one from the file.
    applyOverrides(settings, environment);
    for (const Address& address : addresses) {
        std::string& value = settings.*address.member;
        checkAddress(address, value);
        // Paths are appended to a base address.
        if (address.localPath == "" && value.ends_with('/')) value.pop_back();
    }
    // This comes last, so a refused address leaves the file as it was.
    makeMissingSecrets(settings, text, file);
    return settings;
}

Settings withLocalBackend(Settings settings, const std::string& backendAddress) {
    for (const Address& address : addresses) {
        std::string& value = settings.*address.member;
        // The path is joined on as it is, so `backendAddress` should have no slash at its end.
        // Whatever is set already is kept.
        if (value.empty() && address.localPath) value = backendAddress + std::string(*address.localPath);
    }
    return settings;
}

} // namespace orvanta
