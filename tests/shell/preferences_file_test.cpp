/*
 * Checks that PreferencesFile keeps what was saved, whatever goes wrong around it: a full disk, a
 * folder that cannot be synced, or a damaged file. Most tests write through one object and read
 * through a second on the same path, so that the answer comes from the disk and not from memory.
 */
#include "shell/preferences_file.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct PreferencesFileTest : testing::Test {
    // The raw bytes, for checks that a failed step left the file just as it was.
    std::string text() const {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    QTemporaryDir folder;
    fs::path path = folder.filePath("preferences.json").toStdString();
};

/// Files can grow no larger than this while it lives, as on a full disk.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Lowers only the soft limit. With the hard one kept, the destructor may raise it again
        // without special rights.
        const rlimit limited{bytes, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        // Otherwise the process is stopped by a signal in place of a failed write.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before{};
};

TEST_F(PreferencesFileTest, KeepsValuesForTheOwnerAlone) {
    PreferencesFile first(path);
    first.write("token", "a\"b");
    first.write("volume", "1");
    first.remove("volume");

    const PreferencesFile second(path);
    EXPECT_EQ(second.read("token"), "a\"b");
    EXPECT_EQ(second.read("volume"), std::nullopt);
    // Read and write for the owner, and nothing for the group or others.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesFileTest, ASaveWhoseFolderCannotBeSyncedIsKept) {
    // Fails as the system call would, with -1 and errno set.
    const auto folderSyncFails = [](int) {
        errno = EIO;
        return -1;
    };
    PreferencesFile preferences(path, {.write = ::write, .fsync = ::fsync, .syncFolder = folderSyncFails});
    preferences.write("IsSoundEnabled", "0");
    EXPECT_EQ(preferences.read("IsSoundEnabled"), "0");
    // A second save shows that the failed sync of the first did not leave the object unusable.
    preferences.write("MusicVolume", "0.5");
    const PreferencesFile again(path);
    EXPECT_EQ(again.read("IsSoundEnabled"), "0");
    EXPECT_EQ(again.read("MusicVolume"), "0.5");
}

TEST_F(PreferencesFileTest, AnEmptyFileIsRefusedLikeADamagedOne) {
    std::string refusal;
    // Cut off, empty, blank, and two that are valid JSON but not an object.
    for (const char* damaged : {"{\"token\":", "", " \n", "null", "[]"}) {
        std::ofstream(path) << damaged;
        try {
            PreferencesFile{path};
            ADD_FAILURE() << "read: " << damaged;
        } catch (const std::runtime_error& failure) {
            // The first message becomes the measure, and the others have to equal it.
            if (refusal.empty()) refusal = failure.what();
            EXPECT_EQ(failure.what(), refusal);
        }
        // Refusing must not repair or empty the file.
        EXPECT_EQ(text(), damaged);
    }
    // Here path is a file, so nothing can be created beneath it.
    EXPECT_THROW(PreferencesFile{path / "nowhere"}.write("token", "a"), std::runtime_error);
}

TEST_F(PreferencesFileTest, ASaveThatDoesNotFitLeavesTheFileAndTheValuesAsTheyWere) {
    PreferencesFile preferences(path);
    preferences.write("GuestDeviceToken", "mine");
    const std::string saved = text();
    {
        // The old text would fit within 8 bytes more, but the new entry's name alone is longer
        // than that, so the write stops partway.
        const FileSizeLimit full(saved.size() + 8);
        EXPECT_THROW(preferences.write("IsSoundEnabled", "0"), std::runtime_error);
    }
    EXPECT_EQ(text(), saved);
    EXPECT_EQ(preferences.read("IsSoundEnabled"), std::nullopt);
    EXPECT_EQ(PreferencesFile{path}.read("GuestDeviceToken"), "mine");
    // The folder holds the one file again, with no half-written one beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);
}

TEST_F(PreferencesFileTest, AReplacedTokenIsKeptWhereAnOlderGameStillReadsTheFile) {
    PreferencesFile preferences(path);
    // Writing "second" twice adds nothing, and "first", replaced a second time by "third", is not
    // listed again. So two earlier values remain out of five writes.
    for (const char* token : {"first", "second", "second", "first", "third"})
        preferences.replaceKeepingEarlier("GuestDeviceToken", token);

    const PreferencesFile again(path);
    EXPECT_EQ(again.read("GuestDeviceToken"), "third");
    EXPECT_THAT(again.earlier("GuestDeviceToken"), ElementsAre("first", "second"));
    // Every value is still a text, as the game has always written them.
    EXPECT_THAT(text(), testing::HasSubstr(R"("GuestDeviceTokenEarlier":"[\"first\",\"second\"]")"));
}

} // namespace
} // namespace orvanta
