#include "app/file_replacement.h"
#include "app/settings_file.h"
#include "backend/test_backend.h"
#include "support/turkish_locale.h"

namespace orvanta {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::Not;

class SettingsFile : public testing::Test {
protected:
    Settings load() { return loadSettings(prepareFolders(folder.path, environment), environment); }

    ScratchFolder folder;
    std::map<std::string, std::string> variables;
    Environment environment = [this](const std::string& name) { return variables[name]; };
};

TEST_F(SettingsFile, TheFirstRunMakesSecretsThatOnlyTheOwnerCanRead) {
    const Settings first = load();
    EXPECT_GE(first.apiKey.size(), 32U);
    EXPECT_GE(first.signInPassword.size(), 32U);
    EXPECT_NE(first.apiKey, first.signInPassword);
    EXPECT_EQ(status(folder.path / "settings.json").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(toJson(load()), toJson(first));
}

TEST_F(SettingsFile, TheEnvironmentWinsAndIsNeverSaved) {
    folder.write("settings.json", R"({"servicesAddress":"https://a.example","note":"mine"})");
    variables = {{"ORVANTA_SERVICES_ADDRESS", "http://localhost:8270/"}, {"ORVANTA_API_KEY", "from outside"}};
    const Settings settings = load();
    EXPECT_EQ(settings.servicesAddress, "http://localhost:8270");
    EXPECT_EQ(settings.apiKey, "from outside");
    EXPECT_THAT(folder.read("settings.json"),
                AllOf(HasSubstr("https://a.example"), HasSubstr("mine"), HasSubstr(settings.signInPassword),
                      Not(HasSubstr("outside"))));
}

TEST_F(SettingsFile, EveryOverrideIsReadUnderATurkishLocale) {
    const TurkishLocale turkish;
    if (!turkish.available()) GTEST_SKIP() << TurkishLocale::missing;
    variables = {{"ORVANTA_SERVICES_ADDRESS", "https://services.example"},
                 {"ORVANTA_SIGN_IN_PASSWORD", "from outside"},
                 {"ORVANTA_WHITEPAPER_LINK", "https://paper.example"}};
    const Settings settings = load();
    EXPECT_EQ(settings.servicesAddress, "https://services.example");
    EXPECT_EQ(settings.signInPassword, "from outside");
    EXPECT_EQ(settings.whitepaperLink, "https://paper.example");
}

TEST_F(SettingsFile, ABadFileIsRefusedAndLeftAlone) {
    for (const char* text :
         {"", "{", "[]", "null", R"({"apiKey":{}})", R"({"servicesAddress":"http://example.com"})",
          R"({"servicesAddress":"http://127.0.0.1.example.com"})",
          R"({"userManagementAddress":"http://localhost:80@example.com"})",
          R"({"whitepaperLink":"file:///etc/passwd"})", R"({"chatServerLink":"javascript:1"})"}) {
        folder.write("settings.json", text);
        EXPECT_THROW(load(), std::runtime_error) << text;
        EXPECT_EQ(folder.read("settings.json"), text);
    }
}

TEST_F(SettingsFile, FoldersFollowTheXdgVariables) {
    variables = {
        {"HOME", folder.path}, {"XDG_DATA_HOME", folder.path / "data"}, {"XDG_CONFIG_HOME", "relative"}};
    const Folders folders = prepareFolders("", environment);
    EXPECT_EQ(folders.settingsFile(), folder.path / ".config/orvanta/settings.json");
    EXPECT_EQ(folders.database(), folder.path / "data/orvanta/backend.db");
    EXPECT_EQ(status(folders.data).permissions(), perms::owner_all);
}

TEST_F(SettingsFile, OnlyUnsetAddressesGoToTheLocalBackEnd) {
    const Settings settings = withLocalBackend({.webSiteAddress = "https://a.example"}, "http://127.0.0.1:1");
    EXPECT_EQ(settings.webSiteAddress, "https://a.example");
    EXPECT_EQ(settings.userManagementAddress, "http://127.0.0.1:1");
    EXPECT_EQ(settings.addressEchoLink, "http://127.0.0.1:1/address");
}

ssize_t fullDisk(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}
ssize_t halfWritten(int file, const void* data, size_t size) {
    return ::write(file, data, (size + 1) / 2);
}
ssize_t nothingWritten(int, const void*, size_t) {
    return 0;
}
int syncFails(int) {
    errno = ENOSPC;
    return -1;
}

TEST(FileReplacement, AFailureAnywhereLeavesTheOldFileAsItWas) {
    const std::pair<const char*, FileCalls> failures[] = {
        {"no space to write", {fullDisk, ::fsync}},
        {"a short write, then none", {nothingWritten, ::fsync}},
        // A full disk may take the data into memory and refuse it only when it is synced.
        {"the sync refused", {::write, syncFails}},
        {"the sync refused after short writes", {halfWritten, syncFails}},
    };
    for (const auto& [what, calls] : failures) {
        SCOPED_TRACE(what);
        const ScratchFolder folder;
        folder.write("preferences.json", R"({"GuestDeviceToken":"mine"})");
        EXPECT_THAT([&] { replaceFile(folder.path / "preferences.json", "{}", calls); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("No space left on device")));
        EXPECT_EQ(folder.read("preferences.json"), R"({"GuestDeviceToken":"mine"})");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    }
}

TEST(FileReplacement, WritesInShortStepsForTheOwnerAlone) {
    const ScratchFolder folder;
    folder.write("settings.json", "old");
    const std::string text(100'000, 'x');
    replaceFile(folder.path / "settings.json", text, {halfWritten, ::fsync});
    EXPECT_EQ(folder.read("settings.json"), text);
    EXPECT_EQ(status(folder.path / "settings.json").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_THROW(replaceFile(folder.path / "nowhere/settings.json", text), std::runtime_error);
}

} // namespace
} // namespace orvanta
