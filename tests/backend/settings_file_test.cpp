/*
 * Checks what is kept in the data and settings folders: how settings are loaded, how a folder is
 * locked and how a file is replaced. loadSettings() combines the saved file, the environment and
 * newly made secrets, using the folders that prepareFolders() has resolved first. The lock tests
 * hold two kinds of lock on one folder and put links where the lock files belong. The replacement
 * tests pass their own system calls to replaceFile(), so that a chosen step fails, and then look
 * at what is left in the folder.
 */
#include "app/file_replacement.h"
#include "app/folder_lock.h"
#include "app/settings_file.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "support/turkish_locale.h"

#include <sys/file.h>

namespace orvanta {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Gives each test an empty folder and a pretend environment, so the real variables of the machine
// have no say in the result.
class SettingsFile : public testing::Test {
protected:
    // Repeats both steps of a start on each call, so a second load() sees what the first one
    // saved.
    Settings load() { return loadSettings(prepareFolders(folder.path, environment), environment); }

    ScratchFolder folder;
    std::map<std::string, std::string> variables;
    // Looks the name up at the time of the call, so a test may assign variables later. A name that
    // is not in the map reads as an empty string, which stands for an unset variable.
    Environment environment = [this](const std::string& name) { return variables[name]; };
};

TEST_F(SettingsFile, TheFirstRunMakesSecretsThatOnlyTheOwnerCanRead) {
    const Settings first = load();
    EXPECT_GE(first.apiKey.size(), 32U);
    EXPECT_GE(first.signInPassword.size(), 32U);
    EXPECT_NE(first.apiKey, first.signInPassword);
    EXPECT_EQ(status(folder.path / "settings.json").permissions(), perms::owner_read | perms::owner_write);
    // Equal results show that the secrets were read back from the file and not made anew.
    EXPECT_EQ(toJson(load()), toJson(first));
}

TEST_F(SettingsFile, TheEnvironmentWinsAndIsNeverSaved) {
    // The file has an address that the environment overrides, a key that Settings does not know,
    // and no secrets. After loading, the file must keep its own address and the unknown key and
    // gain the generated password, but not the key from outside.
    folder.write("settings.json", R"({"servicesAddress":"https://a.example","note":"mine"})");
    variables = {{"ORVANTA_SERVICES_ADDRESS", "http://localhost:8270/"}, {"ORVANTA_API_KEY", "from outside"}};
    const Settings settings = load();
    // The slash at the end is dropped, presumably so that paths can be appended, and plain http is
    // accepted for localhost.
    EXPECT_EQ(settings.servicesAddress, "http://localhost:8270");
    EXPECT_EQ(settings.apiKey, "from outside");
    EXPECT_THAT(folder.read("settings.json"),
                AllOf(HasSubstr("https://a.example"), HasSubstr("mine"), HasSubstr(settings.signInPassword),
                      Not(HasSubstr("outside"))));
}

TEST_F(SettingsFile, EveryOverrideIsReadUnderATurkishLocale) {
    const TurkishLocale turkish;
    if (!turkish.available()) GTEST_SKIP() << TurkishLocale::missing;
    // In the order of the fields of Settings, since the expected value below is filled by
    // position. Each variable gets a different number, so two that were swapped would show.
    const std::string names[] = {"ORVANTA_SERVICES_ADDRESS",  "ORVANTA_USER_MANAGEMENT_ADDRESS",
                                 "ORVANTA_WEB_SITE_ADDRESS",  "ORVANTA_DOCUMENTATION_ADDRESS",
                                 "ORVANTA_ADDRESS_ECHO_LINK", "ORVANTA_CHAIN_API_ADDRESS",
                                 "ORVANTA_WHITEPAPER_LINK",   "ORVANTA_GAME_GUIDE_LINK",
                                 "ORVANTA_TERMS_LINK",        "ORVANTA_WALLET_GUIDE_LINK",
                                 "ORVANTA_CHAT_SERVER_LINK",  "ORVANTA_SOCIAL_ACCOUNT_LINK",
                                 "ORVANTA_API_KEY",           "ORVANTA_SIGN_IN_PASSWORD"};
    const auto value = [](int index) { return "https://" + std::to_string(index) + ".example"; };
    for (int index = 0; const std::string& name : names) variables[name] = value(++index);
    EXPECT_EQ(toJson(load()),
              toJson(Settings{value(1), value(2), value(3), value(4), value(5), value(6), value(7), value(8),
                              value(9), value(10), value(11), value(12), value(13), value(14)}));
}

TEST_F(SettingsFile, ABadFileIsRefusedAndLeftAlone) {
    for (const char* text :
         {"", "{", "[]", "null", R"({"apiKey":{}})", R"({"servicesAddress":"http://example.com"})",
          R"({"servicesAddress":"http://127.0.0.1.example.com"})",
          R"({"userManagementAddress":"http://localhost:80@example.com"})",
          R"({"whitepaperLink":"file:///etc/passwd"})", R"({"chatServerLink":"javascript:1"})"}) {
        folder.write("settings.json", text);
        EXPECT_THROW(load(), std::runtime_error) << text;
        // The file must keep its bytes, so that its owner can still mend it.
        EXPECT_EQ(folder.read("settings.json"), text);
    }
}

TEST_F(SettingsFile, FoldersFollowTheXdgVariables) {
    // XDG_CONFIG_HOME is not an absolute path and is therefore ignored: the settings go to .config
    // under HOME, while the data follows XDG_DATA_HOME.
    variables = {
        {"HOME", folder.path}, {"XDG_DATA_HOME", folder.path / "data"}, {"XDG_CONFIG_HOME", "relative"}};
    const Folders folders = prepareFolders("", environment);
    EXPECT_EQ(folders.settingsFile(), folder.path / ".config/orvanta/settings.json");
    EXPECT_EQ(folders.database(), folder.path / "data/orvanta/backend.db");
    EXPECT_EQ(status(folders.data).permissions(), perms::owner_all);
}

TEST_F(SettingsFile, AHomeOrADataFolderReachedThroughALinkIsUsedWhereItLeads) {
    const ScratchFolder real;
    create_directory_symlink(real.path, folder.path / "link");
    std::filesystem::create_directory(real.path / "data");
    variables = {{"HOME", folder.path / "link"}};
    // With an empty name the folders are found through HOME, which is the link. The second round
    // names a data folder that lies behind the link.
    for (const std::string& dataDir : {std::string(), (folder.path / "link/data").string()}) {
        SCOPED_TRACE(dataDir);
        const Folders folders = prepareFolders(dataDir, environment);
        const FolderLock lock(folders.data, FolderLock::Guarded::Database);
        loadSettings(folders, environment);
        // The table is made through the prepared path and counted through the real one. The query
        // can only succeed if both lead to the same database.
        Store(folders.database()).run("CREATE TABLE here (x)");
        const auto inReal = dataDir.empty() ? real.path / ".local/share/orvanta" : real.path / "data";
        EXPECT_EQ(Store(inReal / "backend.db").number("SELECT count(*) FROM here"), 0);
        // A named data folder holds the settings as well, while otherwise they go to .config.
        // symlink_status() does not follow a link in the last part of the path.
        EXPECT_TRUE(exists(
            symlink_status((dataDir.empty() ? real.path / ".config/orvanta" : inReal) / "settings.json")));
    }
}

TEST_F(SettingsFile, ASettingsFileThatIsALinkIsFollowed) {
    const ScratchFolder dotfiles;
    dotfiles.write("settings.json", R"({"apiKey":"a key of mine","signInPassword":"a password of mine"})");
    std::filesystem::create_symlink(dotfiles.path / "settings.json", folder.path / "settings.json");
    EXPECT_EQ(load().apiKey, "a key of mine");
    // Loading must leave the link in place, or the file it leads to would no longer be the one in
    // use.
    EXPECT_TRUE(is_symlink(folder.path / "settings.json"));
}

TEST(FolderLock, EachIsTakenOnceAndNeverThroughALink) {
    using enum FolderLock::Guarded;
    const ScratchFolder folder;
    for (const auto [guarded, held] : {std::pair{GameFiles, "Orvanta is already running with this folder"},
                                       std::pair{Database, "another back end is using the database"}}) {
        {
            // The lock lasts until the end of this block. A second one is refused even within the
            // same process, and the one taken after the block succeeds because the first is gone.
            const FolderLock lock(folder.path, guarded);
            EXPECT_THAT([&] { FolderLock(folder.path, guarded); },
                        ThrowsMessage<std::runtime_error>(HasSubstr(held)));
        }
        const FolderLock again(folder.path, guarded);
    }
    // The two kinds use different lock files, so one folder can hold both at once.
    const FolderLock gameFiles(folder.path, GameFiles);
    const FolderLock database(folder.path, Database);

    // Whatever the link leads to, even a file that could be locked, is left alone.
    const ScratchFolder other;
    other.write("target", "kept");
    for (const auto [guarded, name] : {std::pair{Database, ".lock"}, std::pair{GameFiles, ".game.lock"}}) {
        // One link leads to a file and the other to nothing. Opening the second with permission to
        // create would make the file "missing", which is checked for below.
        for (const char* target : {"target", "missing"}) {
            SCOPED_TRACE(fmt::format("{} to {}", name, target));
            const ScratchFolder linked;
            std::filesystem::create_symlink(other.path / target, linked.path / name);
            EXPECT_THAT(
                [&] { FolderLock(linked.path, guarded); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("its {} is a symbolic link", name))));
        }
    }
    EXPECT_EQ(other.read("target"), "kept");
    EXPECT_FALSE(exists(other.path / "missing"));
    // Locking the target directly shows that no refused attempt left a lock on it. LOCK_NB makes a
    // held lock fail at once instead of hanging the test.
    const int target = ::open((other.path / "target").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(target, LOCK_EX | LOCK_NB), 0) << "nobody holds it";
    ::close(target);
}

TEST_F(SettingsFile, OnlyUnsetAddressesGoToTheLocalBackEnd) {
    // The site keeps its given address. The echo link is unset and gets the local address with
    // /address added, not the bare address.
    const Settings settings = withLocalBackend({.webSiteAddress = "https://a.example"}, "http://127.0.0.1:1");
    EXPECT_EQ(settings.webSiteAddress, "https://a.example");
    EXPECT_EQ(settings.userManagementAddress, "http://127.0.0.1:1");
    EXPECT_EQ(settings.addressEchoLink, "http://127.0.0.1:1/address");
}

// Fails as write() does on a full disk: -1, with the reason in errno.
ssize_t fullDisk(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}
// Writes half of what it is given, rounded up. Rounded down, the last single byte would become a
// write of 0 bytes and the text could never be finished.
ssize_t halfWritten(int file, const void* data, size_t size) {
    return ::write(file, data, (size + 1) / 2);
}
// Reports no progress and leaves errno alone, so the caller has to stop and supply the reason
// itself. The test below expects the same message as for a full disk.
ssize_t nothingWritten(int, const void*, size_t) {
    return 0;
}
// Stands in for the sync of a file as well as that of a folder, since both take one descriptor.
int syncFails(int) {
    errno = ENOSPC;
    return -1;
}
int renameFails(const char*, const char*) {
    errno = ENOSPC;
    return -1;
}

TEST(FileReplacement, AFailureAnywhereLeavesTheOldFileAsItWas) {
    // The calls a row does not name keep their defaults, so only the chosen step goes wrong.
    const std::pair<const char*, FileCalls> failures[] = {
        {"no space to write", {fullDisk, ::fsync}},
        {"a short write, then none", {nothingWritten, ::fsync}},
        // A full disk may take the data into memory and refuse it only when it is synced.
        {"the sync refused", {::write, syncFails}},
        {"the sync refused after short writes", {halfWritten, syncFails}},
        {"the rename refused", {.write = ::write, .fsync = ::fsync, .rename = renameFails}},
    };
    for (const auto& [what, calls] : failures) {
        SCOPED_TRACE(what);
        const ScratchFolder folder;
        folder.write("preferences.json", R"({"GuestDeviceToken":"mine"})");
        EXPECT_THAT([&] { replaceFile(folder.path / "preferences.json", "{}", calls); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("No space left on device")));
        EXPECT_EQ(folder.read("preferences.json"), R"({"GuestDeviceToken":"mine"})");
        // A single entry means that no half-made new file stays behind beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    }
}

TEST(FileReplacement, AFolderThatCannotBeSyncedStillHoldsTheNewFile) {
    const ScratchFolder folder;
    folder.write("preferences.json", "old");
    const FileCalls calls{.write = ::write, .fsync = ::fsync, .syncFolder = syncFails};
    // By the time the folder is synced the new file is already in place. The failure is therefore
    // reported as false, not thrown as if the old file were still there.
    EXPECT_FALSE(replaceFile(folder.path / "preferences.json", "new", calls));
    EXPECT_EQ(folder.read("preferences.json"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    EXPECT_TRUE(replaceFile(folder.path / "preferences.json", "newer"));
}

TEST(FileReplacement, WritesInShortStepsForTheOwnerAlone) {
    const ScratchFolder folder;
    folder.write("settings.json", "old");
    // If each write is offered all that is left, halfWritten needs 17 calls for these 100,000
    // bytes: 50,000, then 25,000, and so on down to 1.
    const std::string text(100'000, 'x');
    replaceFile(folder.path / "settings.json", text, {halfWritten, ::fsync});
    EXPECT_EQ(folder.read("settings.json"), text);
    EXPECT_EQ(status(folder.path / "settings.json").permissions(), perms::owner_read | perms::owner_write);
    // A missing folder is an error and is not created.
    EXPECT_THROW(replaceFile(folder.path / "nowhere/settings.json", text), std::runtime_error);
}

} // namespace
} // namespace orvanta
