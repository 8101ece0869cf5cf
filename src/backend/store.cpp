#include "backend/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>

namespace orvanta {
namespace {

/// How long to wait for another process that has the same database open.
constexpr int busyTimeoutMilliseconds = 5000;
constexpr std::int64_t incrementalVacuum = 2;

// Moments are milliseconds since 1970.
constexpr const char* schema = R"(
    CREATE TABLE players (
        id TEXT NOT NULL UNIQUE,
        user_name TEXT UNIQUE,
        password_hash TEXT,
        name TEXT NOT NULL,
        joined INTEGER NOT NULL);
    CREATE TABLE tokens (
        hash TEXT NOT NULL,
        kind TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players (id),
        expires INTEGER NOT NULL,
        PRIMARY KEY (hash, kind)) WITHOUT ROWID;
    CREATE TABLE documents (
        name TEXT NOT NULL,
        owner TEXT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (name, owner));
    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players (id),
        amount INTEGER NOT NULL,
        reason TEXT NOT NULL,
        reward TEXT,
        at INTEGER NOT NULL,
        UNIQUE (player, reward));
    CREATE INDEX ledger_by_player ON ledger (player, amount, at);
    CREATE TABLE scores (
        board TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players (id),
        score INTEGER NOT NULL,
        updated INTEGER NOT NULL,
        PRIMARY KEY (board, player)) WITHOUT ROWID;
    CREATE TABLE analytics_sessions (
        player TEXT NOT NULL REFERENCES players (id),
        session INTEGER NOT NULL,
        started INTEGER NOT NULL,
        PRIMARY KEY (player, session)) WITHOUT ROWID;
)";

/// What each later version adds, from version 2 on. A database of an earlier version is brought up to date.
constexpr auto upgrades = std::to_array<const char*>({
    R"(
    CREATE TABLE kept_answers (
        player TEXT NOT NULL REFERENCES players (id),
        key TEXT NOT NULL,
        fingerprint TEXT NOT NULL,
        status INTEGER NOT NULL,
        body TEXT NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (player, key)) WITHOUT ROWID;
    CREATE INDEX kept_answers_by_age ON kept_answers (player, at);
)",
    R"(
    CREATE INDEX kept_answers_by_time ON kept_answers (at);
)",
    // The order in which a player's answers were kept, which no setting of the clock changes, and their
    // sizes. Those kept before are taken to have been kept in the order of their moments.
    R"(
    ALTER TABLE kept_answers ADD COLUMN written INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE kept_answers ADD COLUMN size INTEGER NOT NULL DEFAULT 0;
    UPDATE kept_answers SET written = at, size = length(CAST(body AS BLOB));
    DROP INDEX kept_answers_by_age;
    CREATE INDEX kept_answers_by_writing ON kept_answers (player, written, size);
)",
});
constexpr std::int64_t schemaVersion = 1 + std::ssize(upgrades);

/// The files that SQLite keeps beside the database, which it makes with the database's own mode.
constexpr std::array sideFiles{"", "-wal", "-shm", "-journal"};
constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

/// The database holds password hashes, and a link could send its writes elsewhere. Makes the file, for the
/// owner alone, if there is none; one that others could read is made the owner's alone.
void guardFiles(const std::string& path) {
    if (path == ":memory:") return;
    for (const char* side : sideFiles) {
        struct stat file{};
        const std::string name = path + side;
        if (::lstat(name.c_str(), &file) == 0 && S_ISLNK(file.st_mode))
            throw std::runtime_error(fmt::format("{} is a symbolic link", name));
        if (::lstat(name.c_str(), &file) == 0 && (file.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
            ::chmod(name.c_str(), file.st_mode & ownerOnly) != 0)
            throw std::runtime_error(fmt::format("{} cannot be made the owner's alone", name));
    }
    const int made = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, ownerOnly);
    if (made < 0) throw std::runtime_error("it cannot be opened");
    ::close(made);
}

/// A disk with not a byte left refuses a write outright, where one with a few left takes part of it. SQLite
/// calls only the second full; the first reaches it as a failed write or sync, or, when the file is opened,
/// as a shared-memory file that cannot grow. All are the same to a player.
[[noreturn]] void rethrowWantOfRoom(const SQLite::Exception& failure, sqlite3* database) {
    constexpr std::array roomCodes{SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, SQLITE_IOERR_DIR_FSYNC,
                                   SQLITE_IOERR_SHMSIZE};
    constexpr std::array roomErrors{0, ENOSPC, EFBIG, EDQUOT};
    const int error = sqlite3_system_errno(database);
    if (std::ranges::count(roomCodes, failure.getExtendedErrorCode()) == 0 ||
        std::ranges::count(roomErrors, error) == 0) {
        throw;
    }
    throw SQLite::Exception(sqlite3_errstr(SQLITE_FULL), SQLITE_FULL);
}

/// For the statements that prepare the file, which fail for want of room as any other write does.
void execute(SQLite::Database& database, const std::string& sql) {
    try {
        database.exec(sql);
    } catch (const SQLite::Exception& failure) {
        rethrowWantOfRoom(failure, database.getHandle());
    }
}

Store::Row readRow(const SQLite::Statement& statement) {
    Store::Row row;
    for (int index = 0; index < statement.getColumnCount(); ++index) {
        const SQLite::Column column = statement.getColumn(index);
        row.columns.push_back(column.isInteger() ? Store::Value{column.getInt64()} : column.getString());
    }
    return row;
}

} // namespace

struct Store::Database {
    explicit Database(const std::string& path)
        : sqlite((guardFiles(path), path),
                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                 busyTimeoutMilliseconds) {}

    SQLite::Statement& prepared(std::string_view sql) {
        const auto known = statements.find(sql);
        if (known != statements.end()) return known->second;
        return statements.try_emplace(std::string(sql), sqlite, std::string(sql)).first->second;
    }

    /// Closing usually moves the write-ahead log into the database, and deletes it.
    void leaveFilesOnClose(bool leave) const {
        sqlite3_db_config(sqlite.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, leave ? 1 : 0, nullptr);
    }

    SQLite::Database sqlite;
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Store::Store(const std::string& path) {
    try {
        database_ = std::make_unique<Database>(path);
        database_->leaveFilesOnClose(true);
        prepareSchema();
        database_->leaveFilesOnClose(false);
    } catch (const SQLite::Exception& failure) {
        // Its folder is found, with no link on the way, by whoever names the file.
        const bool linked = failure.getExtendedErrorCode() == SQLITE_CANTOPEN_SYMLINK;
        throw std::runtime_error(
            fmt::format("The database {} cannot be used: {}.", path,
                        linked ? "it is reached through a symbolic link" : failure.what()));
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("The database {} cannot be used: {}.", path, failure.what()));
    }
}

Store::~Store() = default;

void Store::prepareSchema() {
    if (run("PRAGMA quick_check(1)").at(0).text(0) != "ok") throw std::runtime_error("it is damaged");
    const bool empty = number("SELECT count(*) FROM sqlite_schema") == 0;
    const std::int64_t version = empty ? 0 : number("PRAGMA user_version");
    if (!empty && (version < 1 || version > schemaVersion)) {
        throw std::runtime_error("it was not made by this version of the game");
    }

    // So that the space of deleted rows can be given back to the file, a little at a time. A database of an
    // earlier version is rewritten for it once.
    if (number("PRAGMA auto_vacuum") != incrementalVacuum) {
        execute(database_->sqlite, "PRAGMA auto_vacuum = INCREMENTAL");
        // Without room on the disk for the copy, the file stays as it is, and only keeps its space.
        if (!empty) database_->sqlite.tryExec("VACUUM");
    }
    execute(database_->sqlite,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    begin();
    if (empty) execute(database_->sqlite, schema);
    for (std::int64_t reached = std::max<std::int64_t>(version, 1); reached < schemaVersion; ++reached) {
        execute(database_->sqlite, upgrades.at(reached - 1));
    }
    if (version != schemaVersion)
        execute(database_->sqlite, fmt::format("PRAGMA user_version = {}", schemaVersion));
    commit();
}

std::vector<Store::Row> Store::run(std::string_view sql, Parameters parameters) {
    SQLite::Statement& statement = database_->prepared(sql);
    // A statement that failed last time stays where it stopped until it is reset.
    statement.tryReset();
    int position = 0;
    for (const Value& parameter : parameters) {
        std::visit([&](const auto& value) { statement.bind(++position, value); }, parameter);
    }

    std::vector<Row> rows;
    try {
        while (statement.executeStep()) rows.push_back(readRow(statement));
    } catch (const SQLite::Exception& failure) {
        rethrowWantOfRoom(failure, database_->sqlite.getHandle());
    }
    return rows;
}

std::optional<Store::Row> Store::first(std::string_view sql, Parameters parameters) {
    std::vector<Row> rows = run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Store::number(std::string_view sql, Parameters parameters) {
    return run(sql, parameters).at(0).number(0);
}

bool Store::giveBackSpace(int pages) {
    const std::int64_t unused = number("PRAGMA freelist_count");
    run(fmt::format("PRAGMA incremental_vacuum({})", pages));
    // Without the vacuum set up, as when the file could not be rewritten for it, nothing changes.
    const std::int64_t left = number("PRAGMA freelist_count");
    return left > 0 && left < unused;
}

void Store::begin() {
    run("BEGIN IMMEDIATE");
    changesAtBegin_ = database_->sqlite.getTotalChanges();
}

bool Store::written() const {
    return database_->sqlite.getTotalChanges() != changesAtBegin_;
}

void Store::commit() {
    run("COMMIT");
}

void Store::rollBack() noexcept {
    if (!sqlite3_get_autocommit(database_->sqlite.getHandle())) database_->sqlite.tryExec("ROLLBACK");
}

} // namespace orvanta
