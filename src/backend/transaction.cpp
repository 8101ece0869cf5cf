/*
 * Gives a call one database transaction and the documents that it works on. A document is loaded
 * at its first use, handed out as a copy that the call may change, and compared with its stored
 * form at the end, so callers need not report their changes. Unless `commit` writes, the
 * destructor undoes everything, also when an exception ends the call. The cache outlives the
 * transaction and spares it from reading the same text twice.
 */
#include "backend/transaction.h"

#include "engine/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {
namespace {

/// A row of the documents that belongs to no player.
constexpr std::string_view clockDocument = "clock";

} // namespace

// Gives nothing both when there is no row and when its text is not a number.
std::optional<Instant> highestMomentSeen(Store& store) {
    const auto row =
        store.first("SELECT body FROM documents WHERE name = ? AND owner = ''", {std::string(clockDocument)});
    const auto milliseconds = row ? parseInt64(row->text(0)) : std::nullopt;
    if (!milliseconds) return std::nullopt;
    return fromStoredTime(*milliseconds);
}

void keepMomentSeen(Store& store, Instant moment) {
    // The row takes the moment as given, without comparing it to the old one, so the caller must
    // not pass an earlier moment.
    store.run("INSERT INTO documents VALUES (?, '', ?) ON CONFLICT DO UPDATE SET body = excluded.body",
              {std::string(clockDocument), std::to_string(storedTime(moment))});
}

std::shared_ptr<const void> DocumentCache::read(const DocumentKind& kind, const std::string& owner,
                                                const std::string& text) {
    const std::pair key{std::string(kind.name), owner};
    auto known = entries_.find(key);
    if (known != entries_.end() && known->second.text == text) return known->second.document;

    std::shared_ptr<const void> document = kind.read(text);
    // Only a new key can make the map grow, so replacing a known entry does not clear it.
    // Documents that a transaction still holds outlive the clearing through their shared pointers.
    if (known == entries_.end() && entries_.size() >= largestSize) entries_.clear();
    entries_.insert_or_assign(key, Entry{text, document});
    return document;
}

Transaction::Transaction(Store& database, DocumentCache& cache, const Rulebook& rules, Random& generator,
                         SignInMemory& signIns, Instant moment)
    : store(database), rulebook(rules), random(generator), signIns(signIns), now(moment), cache_(cache) {
    store.begin();
}

Transaction::~Transaction() {
    // This also ends the transaction when `commit` found nothing to write.
    store.rollBack();
}

void* Transaction::document(const DocumentKind& kind, const std::string& owner) {
    OpenDocument& open = openDocument(kind, owner);
    // Asking for a document in this way marks it for comparison for the rest of the transaction.
    // One that was only read is neither compared nor saved.
    open.onlyRead = false;
    return open.value.get();
}

const void* Transaction::readDocument(const DocumentKind& kind, const std::string& owner) {
    return openDocument(kind, owner).value.get();
}

Transaction::OpenDocument& Transaction::openDocument(const DocumentKind& kind, const std::string& owner) {
    const std::pair key{std::string(kind.name), owner};
    auto open = documents_.find(key);
    // A map does not move its entries, so pointers given out earlier stay valid when further
    // documents are opened.
    if (open == documents_.end()) open = documents_.emplace(key, load(kind, owner)).first;
    // Kinds are told apart by address. Without this check a caller would get a pointer to a
    // document of another type.
    if (open->second.kind != &kind) {
        throw std::logic_error(fmt::format("Two kinds of document are named \"{}\".", kind.name));
    }
    return open->second;
}

Transaction::OpenDocument Transaction::load(const DocumentKind& kind, const std::string& owner) {
    const auto row = store.first("SELECT body FROM documents WHERE name = ? AND owner = ?",
                                 {std::string(kind.name), owner});
    try {
        // A missing row is passed on as empty text and read as such, so a row that exists but is
        // empty must be caught first, or damage would pass for a document not yet saved.
        if (row && row->text(0).empty()) throw ReadError("There is no text.");
        std::shared_ptr<const void> stored = cache_.read(kind, owner, row ? row->text(0) : "");
        return {.kind = &kind, .stored = stored, .value = kind.copy(stored.get())};
    } catch (const ReadError&) {
        throw std::runtime_error(fmt::format("The saved document \"{}\" is damaged.", kind.name));
    }
}

void Transaction::markCaughtUp() {
    for (auto& [key, open] : documents_) {
        // The copy becomes the new basis for `changed`. A document first opened after this is
        // compared with its stored form.
        if (!open.onlyRead) open.caughtUp = open.kind->copy(open.value.get());
    }
}

bool Transaction::changed() const {
    return store.written() ||
           std::ranges::any_of(documents_, [](const auto& entry) { return entry.second.changed(); });
}

void Transaction::commit() {
    if (!changed()) return;
    // Whatever is written may hold this moment, so the clock must not read earlier when the game opens again.
    keepMomentSeen(store, now);
    for (const auto& [key, open] : documents_) {
        // Compared with the stored form, not the caught-up one: once anything causes a write, a
        // town that only time has moved on is saved as well.
        if (!open.differsFrom(open.stored)) continue;
        store.run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                  {key.first, key.second, open.kind->write(open.value.get())});
    }
    store.commit();
}

} // namespace orvanta
