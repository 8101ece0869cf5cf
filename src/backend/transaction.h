#pragma once

#include "backend/call.h"
#include "backend/store.h"

namespace orvanta {

/// A moment as the store keeps it, and back.
constexpr std::int64_t storedTime(Instant moment) {
    return moment.time_since_epoch().count();
}

constexpr Instant fromStoredTime(std::int64_t milliseconds) {
    return Instant{Duration{milliseconds}};
}

/// One turn at the store, with the documents that it has open. All is undone unless it is committed.
class Transaction {
public:
    Transaction(Store& database, const Rulebook& rules, Random& generator, Instant moment);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void* document(const DocumentKind& kind, const std::string& owner);
    const void* readDocument(const DocumentKind& kind, const std::string& owner);

    /// Says that the changes to documents so far follow from the time alone, so that a later call would
    /// arrive at them again. They are saved along with any other change, but are no reason to write.
    void markCaughtUp();

    /// Whether committing would write: a row was written, or a document changed otherwise than by the time.
    bool changed() const;
    void commit();

    Store& store;
    const Rulebook& rulebook;
    Random& random;
    const Instant now;

private:
    struct OpenDocument {
        const DocumentKind* kind;
        std::shared_ptr<void> value;
        std::string stored;
        std::string caughtUp;
        bool onlyRead = true;

        std::string text() const { return onlyRead ? stored : kind->write(value.get()); }
        bool changed() const { return !onlyRead && text() != caughtUp; }
    };

    OpenDocument& openDocument(const DocumentKind& kind, const std::string& owner);
    OpenDocument load(const DocumentKind& kind, const std::string& owner);

    /// By name and owner.
    std::map<std::pair<std::string, std::string>, OpenDocument> documents_;
};

} // namespace orvanta
