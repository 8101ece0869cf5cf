#include "shell/preferences_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct PreferencesFileTest : testing::Test {
    QTemporaryDir folder;
    fs::path path = folder.filePath("preferences.json").toStdString();
};

TEST_F(PreferencesFileTest, KeepsValuesForTheOwnerAlone) {
    PreferencesFile first(path);
    first.write("token", "a\"b");
    first.write("volume", "1");
    first.remove("volume");

    const PreferencesFile second(path);
    EXPECT_EQ(second.read("token"), "a\"b");
    EXPECT_EQ(second.read("volume"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesFileTest, TroubleWithTheFileIsNeverSilent) {
    std::ofstream(path) << "{\"token\":";
    EXPECT_THROW(PreferencesFile{path}, std::runtime_error);
    EXPECT_THROW(PreferencesFile{path / "nowhere"}.write("token", "a"), std::runtime_error);
}

} // namespace
} // namespace orvanta
