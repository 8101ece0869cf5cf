#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvanta {

/// The SQLite database. Statements are prepared once, and values reach them only as parameters.
class Store {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Parameters = std::initializer_list<Value>;

    /// NULL reads as the empty text.
    struct Row {
        std::vector<Value> columns;

        std::int64_t number(std::size_t column) const { return std::get<std::int64_t>(columns.at(column)); }
        const std::string& text(std::size_t column) const {
            return std::get<std::string>(columns.at(column));
        }
    };

    /// Makes the database if there is none. Throws, without writing, if it is damaged or not one of ours.
    explicit Store(const std::string& path);
    ~Store();

    std::vector<Row> run(std::string_view sql, Parameters parameters = {});
    std::optional<Row> first(std::string_view sql, Parameters parameters = {});
    /// For queries that always give one number, such as a count.
    std::int64_t number(std::string_view sql, Parameters parameters = {});

    /// Gives at most this many unused pages back to the file. Gives whether some are left.
    bool giveBackSpace(int pages);

    void begin();
    /// Whether any row was written since `begin`.
    bool written() const;
    void commit();
    /// Does nothing when no transaction is open.
    void rollBack() noexcept;

private:
    struct Database;

    void prepareSchema();

    std::unique_ptr<Database> database_;
    int changesAtBegin_ = 0;
};

} // namespace orvanta
