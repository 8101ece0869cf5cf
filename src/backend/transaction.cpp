#include "backend/transaction.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {

Transaction::Transaction(Store& database, const Rulebook& rules, Random& generator, Instant moment)
    : store(database), rulebook(rules), random(generator), now(moment) {
    store.begin();
}

Transaction::~Transaction() {
    store.rollBack();
}

void* Transaction::document(const DocumentKind& kind, const std::string& owner) {
    OpenDocument& open = openDocument(kind, owner);
    open.onlyRead = false;
    return open.value.get();
}

const void* Transaction::readDocument(const DocumentKind& kind, const std::string& owner) {
    return openDocument(kind, owner).value.get();
}

Transaction::OpenDocument& Transaction::openDocument(const DocumentKind& kind, const std::string& owner) {
    const std::pair key{std::string(kind.name), owner};
    auto open = documents_.find(key);
    if (open == documents_.end()) open = documents_.emplace(key, load(kind, owner)).first;
    if (open->second.kind != &kind) {
        throw std::logic_error(fmt::format("Two kinds of document are named \"{}\".", kind.name));
    }
    return open->second;
}

Transaction::OpenDocument Transaction::load(const DocumentKind& kind, const std::string& owner) {
    const auto row = store.first("SELECT body FROM documents WHERE name = ? AND owner = ?",
                                 {std::string(kind.name), owner});
    try {
        if (row && row->text(0).empty()) throw ReadError("There is no text.");
        OpenDocument open{&kind, kind.read(row ? row->text(0) : "")};
        open.stored = open.caughtUp = row ? row->text(0) : kind.write(open.value.get());
        return open;
    } catch (const ReadError&) {
        throw std::runtime_error(fmt::format("The saved document \"{}\" is damaged.", kind.name));
    }
}

void Transaction::markCaughtUp() {
    for (auto& [key, open] : documents_) open.caughtUp = open.text();
}

bool Transaction::changed() const {
    return store.written() ||
           std::ranges::any_of(documents_, [](const auto& entry) { return entry.second.changed(); });
}

void Transaction::commit() {
    if (!changed()) return;
    for (const auto& [key, open] : documents_) {
        std::string text = open.text();
        if (text == open.stored) continue;
        store.run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                  {key.first, key.second, text});
    }
    store.commit();
}

} // namespace orvanta
