#pragma once

// One reader and one writer for every record. A record lists its members once:
//
//     struct Prize { int gold = 0; std::string name; };
//     ORVANTA_RECORD(Prize, gold, name)
//
// Keys match in any letter case, unknown keys are ignored, absent and null keys keep their defaults,
// and members are written in order. Numbers and texts are accepted for one another. A member left out of
// the list would be neither read nor written, nor saved by the back end, so the build counts them.

#include "engine/read_error.h"
#include "engine/time.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#define ORVANTA_RECORD(Type, ...)                                                                            \
    BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))                                                           \
    ORVANTA_COUNT_MEMBERS(Type, __VA_ARGS__)

// Counting the members costs about a third more compile time, so the sanitize build does it (see
// ORVANTA_CHECK_RECORDS in CMakeLists.txt).
#ifdef ORVANTA_CHECK_RECORDS
#include <boost/pfr/tuple_size.hpp>
#include <boost/preprocessor/variadic/size.hpp>
#define ORVANTA_COUNT_MEMBERS(Type, ...)                                                                     \
    static_assert(boost::pfr::tuple_size_v<Type> == BOOST_PP_VARIADIC_SIZE(__VA_ARGS__),                     \
                  "ORVANTA_RECORD(" #Type ", ...) must list every member of " #Type);
#else
#define ORVANTA_COUNT_MEMBERS(Type, ...)
#endif

namespace orvanta {
namespace json {

using Value = nlohmann::json;
using Visitor = std::function<void(const Value&)>;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record T, class Action>
void forEachMember(Action action) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(action);
}

// The parser stays behind these functions, so that including this header costs little.
void visitDocument(std::string_view text, const Visitor& visit);
void visitElements(const Value& array, const Visitor& visit);
void visitEntries(const Value& object, const std::function<void(const std::string&, const Value&)>& visit);
const Value* findMember(const Value& object, const char* name);
bool isNull(const Value& value);

void read(const Value& from, bool& to);
void read(const Value& from, int& to);
void read(const Value& from, std::int64_t& to);
void read(const Value& from, float& to);
void read(const Value& from, double& to);
void read(const Value& from, std::string& to);
void read(const Value& from, Instant& to);
template <class T>
void read(const Value& from, std::optional<T>& to);
template <class T>
void read(const Value& from, std::vector<T>& to);
template <class T>
void read(const Value& from, std::map<std::string, T>& to);

template <Record T>
void read(const Value& from, T& to) {
    forEachMember<T>([&](auto member) {
        if (const Value* value = findMember(from, member.name)) read(*value, to.*member.pointer);
    });
}

template <class T>
T readOrDefault(const Value& from) {
    T value{};
    if (!isNull(from)) read(from, value);
    return value;
}

template <class T>
void read(const Value& from, std::optional<T>& to) {
    read(from, to.emplace());
}

template <class T>
void read(const Value& from, std::vector<T>& to) {
    to.clear();
    visitElements(from, [&](const Value& element) { to.push_back(readOrDefault<T>(element)); });
}

template <class T>
void read(const Value& from, std::map<std::string, T>& to) {
    to.clear();
    visitEntries(from,
                 [&](const std::string& key, const Value& value) { to[key] = readOrDefault<T>(value); });
}

void write(std::string& out, bool value);
void write(std::string& out, int value);
void write(std::string& out, std::int64_t value);
void write(std::string& out, float value);
void write(std::string& out, double value);
void write(std::string& out, std::string_view value);
void write(std::string& out, const char* value);
void write(std::string& out, Instant value);
void separate(std::string& out);
void writeKey(std::string& out, std::string_view key);
template <class T>
void write(std::string& out, const std::optional<T>& value);
template <class T>
void write(std::string& out, const std::vector<T>& elements);
template <class T>
void write(std::string& out, const std::map<std::string, T>& entries);

template <Record T>
void write(std::string& out, const T& record) {
    out += '{';
    forEachMember<T>([&](auto member) {
        writeKey(out, member.name);
        write(out, record.*member.pointer);
    });
    out += '}';
}

template <class T>
void write(std::string& out, const std::optional<T>& value) {
    if (value) return write(out, *value);
    out += "null";
}

template <class T>
void write(std::string& out, const std::vector<T>& elements) {
    out += '[';
    for (const T& element : elements) {
        separate(out);
        write(out, element);
    }
    out += ']';
}

template <class T>
void write(std::string& out, const std::map<std::string, T>& entries) {
    out += '{';
    for (const auto& [key, value] : entries) {
        writeKey(out, key);
        write(out, value);
    }
    out += '}';
}

} // namespace json

/// No value for an empty text or null. Throws ReadError for anything else that is not a T.
template <class T>
std::optional<T> fromJsonIfAny(std::string_view text) {
    std::optional<T> result;
    json::visitDocument(text, [&](const json::Value& document) { json::read(document, result); });
    return result;
}

/// Throws ReadError unless the text holds a T.
template <class T>
T fromJson(std::string_view text) {
    return required(fromJsonIfAny<T>(text));
}

template <class T>
std::string toJson(const T& value) {
    std::string text;
    json::write(text, value);
    return text;
}

} // namespace orvanta
