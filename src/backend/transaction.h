#pragma once

#include "backend/call.h"
#include "backend/store.h"

namespace orvanta {

struct SignInMemory;

/// A moment as the store keeps it, and back.
constexpr std::int64_t storedTime(Instant moment) {
    return moment.time_since_epoch().count();
}

constexpr Instant fromStoredTime(std::int64_t milliseconds) {
    return Instant{Duration{milliseconds}};
}

/// The highest moment that the store has seen, if it has seen any.
std::optional<Instant> highestMomentSeen(Store& store);
/// Keeps the moment as the highest seen, in the transaction that is open.
void keepMomentSeen(Store& store, Instant moment);

/// The documents as the store last gave them, already read, so that a call that finds the text that an
/// earlier one left need not read it again. A text that has changed since, by whatever hand, is read anew.
class DocumentCache {
public:
    /// The document that the text holds. It is shared, so it must not be changed: copy it first.
    std::shared_ptr<const void> read(const DocumentKind& kind, const std::string& owner,
                                     const std::string& text);

private:
    /// Plenty for the players of one machine; past it, the cache starts again.
    static constexpr std::size_t largestSize = 256;

    struct Entry {
        std::string text;
        std::shared_ptr<const void> document;
    };

    /// By name and owner.
    std::map<std::pair<std::string, std::string>, Entry, std::less<>> entries_;
};

/// One turn at the store, with the documents that it has open. All is undone unless it is committed.
class Transaction {
public:
    Transaction(Store& database, DocumentCache& cache, const Rulebook& rules, Random& generator,
                SignInMemory& signIns, Instant moment);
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
    /// Writes nothing, and so waits for no disk, unless something changed.
    void commit();

    Store& store;
    const Rulebook& rulebook;
    Random& random;
    SignInMemory& signIns;
    const Instant now;

private:
    struct OpenDocument {
        const DocumentKind* kind;
        /// As the store holds it.
        std::shared_ptr<const void> stored;
        /// As the call has made it.
        std::shared_ptr<void> value;
        /// As the time alone made it; none means as stored.
        std::shared_ptr<const void> caughtUp;
        bool onlyRead = true;

        bool differsFrom(const std::shared_ptr<const void>& other) const {
            return !onlyRead && !kind->same(value.get(), other.get());
        }
        bool changed() const { return differsFrom(caughtUp ? caughtUp : stored); }
    };

    OpenDocument& openDocument(const DocumentKind& kind, const std::string& owner);
    OpenDocument load(const DocumentKind& kind, const std::string& owner);

    DocumentCache& cache_;
    /// By name and owner.
    std::map<std::pair<std::string, std::string>, OpenDocument> documents_;
};

} // namespace orvanta
