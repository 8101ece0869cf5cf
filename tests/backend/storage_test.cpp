/*
 * Runs the back end on a real SQLite file and checks what survives restarts, full disks, a killed
 * program, damage and links. Tests change options or files and then call restart(), which opens
 * the database again; backend.reset() closes it first where the files are to be edited. Some open
 * a second Store on the same file to look at or alter rows behind the back end's back. The last
 * part needs no database: it checks how movedBack() shifts saved moments after the clock was set
 * back.
 */
#include "backend/saved_moments.h"
#include "backend/store.h"
#include "backend/test_backend.h"
#include "backend/town.h"
#include "backend/wire.h"

#include <httplib.h>
#include <sys/resource.h>

#include <csignal>

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A back end that keeps its game in a scratch folder, so the tests can read and damage the files
// it leaves there.
class Storage : public TestBackend {
protected:
    // The folder is a member of this class and does not exist until the base is built. The path
    // can only be set here, and the restart moves the back end to it.
    Storage() {
        options.databasePath = folder.path / "game.db";
        restart();
    }

    // Includes the write-ahead log, because SQLite puts a commit there first and copies it into
    // the main file later.
    std::string bytesOnDisk() { return folder.read("game.db") + folder.read("game.db-wal"); }

    ScratchFolder folder;
};

TEST_F(Storage, AGuestComesBackToTheProductionOfTheTimeAway) {
    const SessionGrant first = guest();
    function("ChangeColor", R"({"colorID":3})");
    const std::int64_t balance = gold();
    const float iron = snapshot().Resources.ResourcesValue.at(Resource::IRON);

    // No call is made during these five minutes, so the 60 iron expected below, 12 a minute, has
    // to be worked out from the saved time.
    clock.advance(5min);
    restart();
    EXPECT_EQ(guest(first.deviceToken).playerId, first.playerId);
    EXPECT_NEAR(snapshot().Resources.ResourcesValue.at(Resource::IRON), iron + 60, 0.01);
    EXPECT_THAT(function("GetConfigClient").body, HasSubstr(R"("Color":3)"));
    EXPECT_EQ(gold(), balance);
    EXPECT_NE(guest().playerId, first.playerId) << "the same seed must not give the same player twice";
}

TEST_F(Storage, NoSecretIsStoredInTheClear) {
    const SessionGrant wallet = signUp("findable");
    const SessionGrant device = guest();
    const std::string bytes = bytesOnDisk();
    // Finding the account name proves that the search can see stored text. Without it, the checks
    // for secrets could pass on the wrong bytes.
    ASSERT_NE(bytes.find("findable"), std::string::npos);
    for (const std::string& secret : {password, options.apiKey, wallet.accessToken, wallet.refreshToken,
                                      device.accessToken, device.refreshToken, device.deviceToken}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Storage, ACallThatChangesNothingWritesNothing) {
    rulebook = gameRulebook();
    restart();
    guest();
    // These two calls do their writing before the bytes are copied, so that repeating them changes
    // nothing.
    function("SaveLastID", R"({"lastID":1})");
    send("POST", "/v1/leaderboards/GlobalRank_1/scores", R"({"score":0})");
    const std::string before = bytesOnDisk();

    // Passing time alone must not cause a write, even though resources grow with it.
    clock.advance(1min);
    for (const char* endpoint : {"UpdateResources", "GetConfigAll", "SaveLastID", "ChangeAvatar"}) {
        // SaveLastID gets the id it already has, and ChangeAvatar gets no avatar at all.
        function(endpoint, R"({"lastID":1})");
    }
    send("POST", "/v1/leaderboards/GlobalRank_1/scores", R"({"score":0})");
    send("GET", "/v1/economy/balances/827");
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
    EXPECT_TRUE(bytesOnDisk() == before);
}

TEST_F(Storage, ADocumentChangedBesideTheBackEndIsReadAgain) {
    guest();
    function("ChangeColor", R"({"colorID":3})");
    ASSERT_THAT(function("GetConfigClient").body, HasSubstr(R"("Color":3)"));

    Store beside(options.databasePath);
    // Changes the row through a second connection, after the back end has already read it.
    beside.run("UPDATE documents SET body = replace(body, '\"Color\":3', '\"Color\":5')");
    EXPECT_THAT(function("GetConfigClient").body, HasSubstr(R"("Color":5)"));
    // Color 3 is also the last value the back end wrote itself. Compared with a remembered copy,
    // this change would look like none and be skipped, leaving 5 on disk.
    function("ChangeColor", R"({"colorID":3})");
    EXPECT_EQ(beside.number("SELECT count(*) FROM documents WHERE instr(body, '\"Color\":3')"), 1);
}

TEST_F(Storage, AFullDiskFailsTheCallAndTheNextOneWorks) {
    rulebook = gameRulebook();
    restart();
    guest();
    const std::int64_t goldBefore = gold();
    const std::int64_t chestsBefore = chests();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    // The disk fills up at every point of the purchase in turn, until there is room for all of it.
    constexpr rlim_t step = 1500;
    // The limit applies to the size of a file, so starting at the present length of the log leaves
    // it no room to grow.
    const rlim_t used = folder.read("game.db-wal").size();
    for (rlimit full{used, usual.rlim_max};; full.rlim_cur += step) {
        setrlimit(RLIMIT_FSIZE, &full);
        const HttpResponse response = function("BuyChests", bronzeChest);
        // Lifted before anything is checked, because the limit holds for the whole process,
        // including files the test itself may write.
        setrlimit(RLIMIT_FSIZE, &usual);
        // Success with no room at all does not end the loop but fails the next check, so at least
        // one purchase must have been refused.
        if (response.ok() && full.rlim_cur > used) break;
        ASSERT_EQ(response.status, 500);
        // With not a byte left, as with a few, the write fails for want of room, not of the disk.
        ASSERT_THAT(response.body, HasSubstr("The back end failed: database or disk is full"))
            << full.rlim_cur - used << " bytes were free";
        // A refused purchase must leave both sides untouched: no gold taken and no chest given.
        ASSERT_EQ(gold(), goldBefore);
        ASSERT_EQ(chests(), chestsBefore);
    }

    // After reading from disk again, the gold and the chests show exactly one purchase, however
    // many attempts failed before it.
    restart();
    EXPECT_EQ(gold(), goldBefore - bronzeChestPrice);
    EXPECT_EQ(chests(), chestsBefore + 1);
    EXPECT_EQ(Store(options.databasePath).run("PRAGMA integrity_check").at(0).text(0), "ok");
}

TEST_F(Storage, ADiskTooFullToStartOnSaysSoAsARunningGameDoes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    // Nothing at all, then a little room, so that creating the database fails at different points.
    for (const rlim_t free : {rlim_t{0}, rlim_t{8192}}) {
        SCOPED_TRACE(free);
        const std::filesystem::path path = folder.path / fmt::format("fresh-{}.db", free);
        const rlimit full{free, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        std::string message;
        // Caught by hand, so that the limit is lifted before the check can write a message.
        try {
            const Store store(path.string());
        } catch (const std::runtime_error& failure) {
            message = failure.what();
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(message, HasSubstr("cannot be used: database or disk is full."));
    }
}

TEST_F(Storage, AnAnsweredWriteAndItsMomentOutliveAKilledProgram) {
    backend.reset();
    options.databasePath = folder.path / "backend.db";
    // Taken from the real clock before the program starts, because the program is a separate
    // process that does not see the test's clock.
    const Instant before = std::chrono::floor<Duration>(std::chrono::system_clock::now());
    SessionGrant answered;
    {
        BackendProgram program(BACKEND_PROGRAM, folder.path);
        httplib::Client client(program.address());
        const auto answer = client.Post("/v1/auth/anonymous", "{}", "application/json");
        ASSERT_TRUE(answer && answer->status == 200);
        answered = fromJson<SessionGrant>(answer->body);
        // SIGKILL cannot be handled, so nothing can be saved on the way out. What is found later
        // was on disk already.
        program.end(SIGKILL);
    }

    // Its clean ending would have kept the moment anyway; each write must keep its own.
    clock.set(before - 10min);
    restart();
    EXPECT_GE(clock.now(), before - 1s) << "the clock may not read earlier than a moment that a save holds";
    EXPECT_EQ(guest(answered.deviceToken).playerId, answered.playerId)
        << "the guest was on disk before the answer";
}

TEST_F(Storage, ADamagedDatabaseKeepsTheLogThatACrashLeftBesideIt) {
    guest();
    // Closing the database folds its log into the main file. The color changed next is then in the
    // log and not yet in the main file.
    restart();
    function("ChangeColor", R"({"colorID":3})");
    // Read while the back end still runs, since a clean close would empty or remove the log.
    const std::string log = folder.read("game.db-wal");
    std::string damaged = folder.read("game.db");
    constexpr std::size_t page = 4096;
    // Overwrites bytes 4096 to 8191, the second page. The header in the first page stays whole, so
    // the file still looks like a database.
    damaged.replace(page, page, page, 'x');
    backend.reset();
    folder.write("game.db", damaged);
    // Both files are put back after the close, as a crash would have left them.
    folder.write("game.db-wal", log);

    EXPECT_THAT([&] { restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("game.db cannot be used")));
    // The log may hold the only copy of the last change, so a failed start must neither apply nor
    // delete it.
    EXPECT_TRUE(bytesOnDisk() == damaged + log);
}

TEST_F(Storage, ADatabaseThatCannotBeUsedIsLeftAsItIs) {
    guest();
    backend.reset();
    const std::string sound = folder.read("game.db");
    // A version number higher than the back end knows stands for a save from a newer program. The
    // temporary Store closes at the end of the statement, before the file is read.
    Store(options.databasePath).run("PRAGMA user_version = 99");
    const std::string newer = folder.read("game.db");
    constexpr std::size_t page = 4096;
    const std::string scribbled = std::string(sound).replace(3 * page, page, page, 'x');

    // In turn: no database at all, one cut off after three pages, one with its fourth page
    // overwritten, and the newer one.
    for (const std::string& bytes : {std::string(page, 'x'), sound.substr(0, 3 * page), scribbled, newer}) {
        folder.write("game.db", bytes);
        EXPECT_THAT([&] { restart(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("game.db cannot be used")));
        EXPECT_TRUE(bytesOnDisk() == bytes);
    }
}

// Reads the mode of the name itself, so a link would not pass with the mode of the file it leads
// to.
std::filesystem::perms modeOf(const std::filesystem::path& file) {
    return std::filesystem::symlink_status(file).permissions() & std::filesystem::perms::all;
}

TEST_F(Storage, TheDatabaseAndItsSideFilesAreTheOwnersAlone) {
    using std::filesystem::perms;
    guest();
    // Checked while the back end is running, because SQLite removes the log and the shared memory
    // file on a clean close.
    for (const char* file : {"game.db", "game.db-wal", "game.db-shm"}) {
        EXPECT_EQ(modeOf(folder.path / file), perms::owner_read | perms::owner_write) << file;
    }
    backend.reset();
    permissions(folder.path / "game.db", perms::group_read | perms::others_read,
                std::filesystem::perm_options::add);
    restart();
    EXPECT_EQ(modeOf(folder.path / "game.db"), perms::owner_read | perms::owner_write)
        << "an older save is mended";
}

TEST_F(Storage, AFileOfTheDatabaseThatIsALinkIsRefusedAndNotFollowed) {
    guest();
    backend.reset();
    const ScratchFolder elsewhere;
    elsewhere.write("game.db", folder.read("game.db"));
    // The database and the names SQLite derives from it. A link at one of these could lead its
    // writes to another file.
    for (const std::string side : {"", "-wal", "-shm", "-journal"}) {
        const auto link = folder.path / ("game.db" + side);
        const bool database = side.empty();
        // The database is set aside and put back afterwards. The side files can simply be removed,
        // because the database was closed cleanly.
        if (database) std::filesystem::rename(link, folder.path / "kept.db");
        std::filesystem::remove(link);
        std::filesystem::create_symlink(elsewhere.path / "game.db", link);
        EXPECT_THAT([&] { restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("symbolic link")))
            << side;
        std::filesystem::remove(link);
        if (database) std::filesystem::rename(folder.path / "kept.db", link);
    }
    EXPECT_EQ(elsewhere.read("game.db"), folder.read("game.db")) << "the file behind the link is untouched";
    restart();
    guest();
    std::filesystem::create_directory_symlink(folder.path, elsewhere.path / "linked");
    // Here the file itself is no link, only the folder before it. Store refuses that as well and
    // does not resolve the path itself.
    EXPECT_THAT([&] { Store(elsewhere.path / "linked/game.db"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("reached through a symbolic link")))
        << "the folder is resolved by whoever names the file";
}

TEST_F(Storage, AnOlderDatabaseIsRewrittenToGiveBackSpace) {
    backend.reset();
    std::filesystem::remove(folder.path / "game.db");
    {
        Store older(options.databasePath);
        older.run("PRAGMA auto_vacuum = NONE");
        // On an existing database a changed auto_vacuum mode takes effect only when VACUUM
        // rewrites the file.
        older.run("VACUUM");
        ASSERT_EQ(older.number("PRAGMA auto_vacuum"), 0);
    }
    restart();
    backend.reset();
    // 2 is SQLite's incremental mode, in which free pages can be given back without rewriting the
    // whole file.
    EXPECT_EQ(Store(options.databasePath).number("PRAGMA auto_vacuum"), 2);
}

TEST_F(Storage, ADamagedDocumentIsReportedAndNotReplaced) {
    guest();
    Store store(options.databasePath);
    // A document that breaks off and an empty one. The empty one must count as damaged too, not as
    // a player who has nothing yet.
    for (const char* body : {"{\"town\":", ""}) {
        store.run("UPDATE documents SET body = ?", {body});
        const HttpResponse response = function("SaveLastID", R"({"lastID":1})");
        EXPECT_EQ(response.status, 500);
        EXPECT_THAT(response.body, HasSubstr("damaged"));
        // Counts documents that no longer hold the damaged text. Zero means that the failed call
        // did not write a fresh one over it.
        EXPECT_EQ(store.number("SELECT count(*) FROM documents WHERE body != ?", {body}), 0);
    }
}

} // namespace
} // namespace orvanta

namespace orvanta {
namespace {

TEST(SavedMoments, TimersKeepTheirTimeLeftAndDaysFollowTheCalendar) {
    using std::chrono::days;
    using std::chrono::sys_days;
    using namespace std::chrono_literals;
    // Tuesday 5 January 2027, 10:00, after the clock stood a year and a week ahead.
    const Instant now = sys_days{std::chrono::year{2027} / 1 / 5} + 10h;
    // The clock had read 12 January 2028, 10:01:20. The 80 seconds keep the step from being whole
    // days, so a midnight moved by the plain step no longer falls on midnight.
    const ClockStepBack back{.step = days{372} + 80s, .now = now};
    const Instant before = now + back.step;
    const Instant today = sys_days{std::chrono::year{2027} / 1 / 5};
    // Moments after now move back by the step, except the midnight that began the wrong day. Moved
    // plainly, it would become 4 January, 23:58:40, so it goes to Wednesday 30 December 2026 at
    // midnight instead, which keeps its weekday. The bonus ends at a midnight still to come and
    // does move plainly, from 14 January 2028 to 6 January 2027, 23:58:40. Moments not later than
    // now stay as they are.
    const std::pair<Instant, Instant> cases[] = {
        {before + 9min, now + 9min}, // an upgrade keeps its time left
        {before - 3h, now - 3h},     // the town was last seen 3 hours ago
        {startOfDay(before) + days{2}, startOfDay(before) + days{2} - back.step}, // a bonus ends at midnight
        {startOfDay(before), today - days{6}}, // the wrong day, a Wednesday, is now last Wednesday
        {today - days{6}, today - days{6}},    // a week begun before the clock ran ahead stays
        {today, today},
    };
    for (const auto& [moment, moved] : cases) EXPECT_EQ(movedBack(moment, back), moved) << formatIso(moment);
}

} // namespace
} // namespace orvanta
