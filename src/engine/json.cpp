/*
 * Turns JSON text into values and values into JSON text for the templates of the header. Reading
 * parses the whole text into a tree, hands it to a visitor, and takes numbers, dates and booleans
 * through their text form before a parser checks them; a value that does not fit ends in a
 * ReadError. Writing appends piece by piece to one string, whose last character decides whether a
 * comma is due.
 */
#include "engine/json.h"

#include "engine/numbers.h"
#include "engine/text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace orvanta::json {
namespace {

[[noreturn]] void mismatch(const Value& found, std::string_view expected) {
    throw ReadError(
        fmt::format("Expected {} in the JSON text, but found a {}.", expected, found.type_name()));
}

/// Reads a scalar through its text, which treats 5 and "5" alike and checks the range on the way.
template <class T, class Parser>
void readScalar(const Value& from, T& to, Parser parse, std::string_view expected) {
    std::string text;
    read(from, text);
    const auto value = parse(text);
    // The target is assigned only after the parse succeeds, so a mismatch leaves its old value in
    // place.
    if (!value) mismatch(from, expected);
    to = *value;
}

/// Whole numbers may arrive written as 5.0.
std::string numberText(const Value& number) {
    // Integers parsed without a minus sign are stored as unsigned, so values above the signed
    // 64-bit range keep their digits here.
    return number.is_number_float()      ? fmt::format("{}", number.get<double>())
           : number.is_number_unsigned() ? std::to_string(number.get<std::uint64_t>())
                                         : std::to_string(number.get<std::int64_t>());
}

template <class Number>
void writeNumber(std::string& out, Number value) {
    // JSON has no notation for infinity or NaN, so both are written as 0.
    out += fmt::format("{}", std::isfinite(value) ? value : 0);
}

} // namespace

void visitDocument(std::string_view text, const Visitor& visit) {
    if (trim(text).empty()) return;
    // With exceptions off, a syntax error yields a discarded value. The tree dies on return, so
    // pointers from findMember must not outlive the visit.
    const Value document = Value::parse(text, nullptr, false);
    if (document.is_discarded()) throw ReadError("The text is not valid JSON.");
    if (!document.is_null()) visit(document);
}

void visitElements(const Value& array, const Visitor& visit) {
    if (!array.is_array()) mismatch(array, "an array");
    for (const Value& element : array) visit(element);
}

void visitEntries(const Value& object, const std::function<void(const std::string&, const Value&)>& visit) {
    if (!object.is_object()) mismatch(object, "an object");
    for (const auto& [key, value] : object.get_ref<const Value::object_t&>()) visit(key, value);
}

const Value* findMember(const Value& object, const char* name) {
    if (!object.is_object()) mismatch(object, "an object");
    const auto& members = object.get_ref<const Value::object_t&>();
    // The exact spelling wins over another letter case, even when its value is null.
    auto found = members.find(name);
    if (found == members.end()) {
        found = std::ranges::find_if(
            members, [&](const auto& member) { return equalsIgnoringCase(member.first, name); });
    }
    return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

bool isNull(const Value& value) {
    return value.is_null();
}

void read(const Value& from, bool& to) {
    readScalar(from, to, parseBool, "true or false");
}

void read(const Value& from, int& to) {
    readScalar(from, to, parseInt, "a 32-bit integer");
}

void read(const Value& from, std::int64_t& to) {
    readScalar(from, to, parseInt64, "an integer");
}

void read(const Value& from, float& to) {
    readScalar(from, to, parseFloat, "a number");
}

void read(const Value& from, double& to) {
    readScalar(from, to, parseDouble, "a number");
}

void read(const Value& from, Instant& to) {
    readScalar(from, to, parseIso, "a date");
}

void read(const Value& from, std::string& to) {
    if (from.is_structured()) mismatch(from, "a single value");
    to = from.is_string() ? from.get<std::string>() : from.is_number() ? numberText(from) : from.dump();
}

void write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void write(std::string& out, int value) {
    out += std::to_string(value);
}

void write(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void write(std::string& out, float value) {
    writeNumber(out, value);
}

void write(std::string& out, double value) {
    writeNumber(out, value);
}

void write(std::string& out, std::string_view value) {
    const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, plain)) {
        out.append(1, '"').append(value).append(1, '"');
    } else {
        // Invalid UTF-8 becomes the replacement character instead of an exception, and valid
        // non-ASCII text stays unescaped.
        out += Value(value).dump(-1, ' ', false, Value::error_handler_t::replace);
    }
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and beats string_view.
void write(std::string& out, const char* value) {
    write(out, std::string_view{value});
}

void write(std::string& out, Instant value) {
    write(out, formatIso(value));
}

void separate(std::string& out) {
    // The opening bracket must already be in the text. After [ no comma is added, after [5 one is;
    // a text ending in [ is no trap, as its closing quote comes last.
    if (out.back() != '[' && out.back() != '{') out += ',';
}

void writeKey(std::string& out, std::string_view key) {
    separate(out);
    write(out, key);
    out += ':';
}

} // namespace orvanta::json
