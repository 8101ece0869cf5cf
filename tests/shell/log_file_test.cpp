/*
 * Writes through a Log into a LogFile in a temporary folder and reads the files back. One test
 * checks that shortening long lines keeps the start of a session within the rotated files, the
 * other where a line is cut and that verbose mode leaves it whole. Each LogFile lives in a block
 * of its own, so it is closed before its files are read.
 */
#include "shell/log_file.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fstream>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct LogFileTest : testing::Test {
    // A file that does not exist reads as an empty text, so all() also works before any rotation.
    std::string read(const std::string& name) const {
        std::ifstream stream(folder.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// The files, oldest first.
    std::string all() const { return read("orvanta.2.log") + read("orvanta.1.log") + read("orvanta.log"); }

    // Declared before path, which is built from it.
    QTemporaryDir folder;
    fs::path path = folder.filePath("orvanta.log").toStdString();
    Log log;
};

const std::string snapshot =
    "{\"LastConnection\":\"2027-01-04T10:00:00Z\",\"Resources\":" + std::string(16'600, '0') + "}";

/// An hour of play as a busy session writes it: a whole snapshot of 16.6 KB every 18 s, and 1.1 MB of
/// other lines.
void playAnHour(const Log& log) {
    // Written whole, 200 snapshots of 16.6 KB would alone take about 3.3 MB.
    constexpr int snapshots = 200;
    constexpr int linesBetween = 50;
    for (int reply = 0; reply < snapshots; ++reply) {
        log.info("Type GetResources : {}", snapshot);
        for (int line = 0; line < linesBetween; ++line)
            log.info("Step {} of a screen, {}", line, std::string(90, '-'));
    }
}

TEST_F(LogFileTest, TheStartOfTheSessionSurvivesAnHourOfWholeSnapshots) {
    {
        const LogFile file(path, false);
        file.follow(log);
        log.info("Signed in as alice.wam");
        playAnHour(log);
    }
    const std::string kept = all();
    // The oldest file comes first in kept, so its first line is the oldest one that survived.
    EXPECT_THAT(kept.substr(0, kept.find('\n')), HasSubstr("Signed in as alice.wam"));
    EXPECT_THAT(kept, HasSubstr("Type GetResources : {\"LastConnection\":\"2027-01-04T10:00:00Z\""));
    // The note counts the whole message, prefix included, and not just the snapshot.
    const std::size_t replyLength = std::string_view("Type GetResources : ").size() + snapshot.size();
    EXPECT_THAT(kept, HasSubstr(fmt::format(" … ({} bytes, written whole with --verbose)", replyLength)));
}

TEST_F(LogFileTest, VerboseWritesLongLinesWholeAndACutNeverSplitsACharacter) {
    // One byte over the limit, enough to be cut if the file were not verbose.
    const std::string accents(LogFile::longestLine + 1, 'e');
    // The single "a" puts every two-byte "é" at an odd offset, so a cut at the limit would fall
    // inside one. With a limit of 10, "a" and four "é" make 9 bytes, hence the limit less one
    // below.
    std::string wide = "a";
    while (wide.size() < LogFile::longestLine + 10) wide += "é";
    {
        const LogFile file(path, false);
        file.follow(log);
        log.info("{}", wide);
    }
    const std::string cut = read("orvanta.log");
    EXPECT_THAT(cut, HasSubstr(std::string(wide, 0, LogFile::longestLine - 1) + " … ("));
    {
        Log verboseLog;
        const LogFile file(path, true);
        file.follow(verboseLog);
        verboseLog.info("{}", accents);
    }
    EXPECT_THAT(read("orvanta.log"), HasSubstr(accents + "\n"));
}

} // namespace
} // namespace orvanta
