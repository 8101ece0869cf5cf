#pragma once

// A server function is declared once, as a type, beside the records that it carries:
//
//     struct SetUpgradeBuilding {
//         static constexpr std::string_view name = "SetUpgradeBuilding";
//         static constexpr Parameter<Digits> argument{"upgradeJson", "the building's kind"};
//         using Reply = TotalPlayerDataJson;
//         static constexpr std::string_view summary = "Starts the upgrade of a building.";
//     };
//
// The game calls it through `Functions` and `CloudApi`, the back end answers it through `Rulebook::add`,
// and docs/protocol.md lists it; all three go by this one type. A function without `argument` takes none.
// `refusals` says when the back end refuses it, and `example` shows a reply that is not a record.

#include "engine/json.h"
#include "engine/numbers.h"
#include "engine/read_error.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

namespace orvanta {

/// A record travels as its JSON text.
using FunctionValue = std::variant<std::monostate, std::int64_t, std::string>;

/// An int that travels as a text of decimal digits, such as "3".
struct Digits {};

/// One member of a request's argument object. T is how its value travels: `int` and `std::int64_t` as
/// JSON numbers, `Digits` as a text of digits, `std::string` as a text, a record as a text that holds its
/// JSON, and `std::optional<std::string>` as a text or null.
template <class T>
struct Parameter {
    using Type = T;
    std::string_view name;
    /// What the value means, for the protocol's description.
    std::string_view meaning;
};

namespace wire {

template <class T>
struct ValueOf {
    using type = T;
};
template <>
struct ValueOf<Digits> {
    using type = int;
};

template <class T>
inline constexpr bool isTuple = false;
template <class... Parts>
inline constexpr bool isTuple<std::tuple<Parts...>> = true;

template <class T>
inline constexpr bool isJoined = false;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

} // namespace wire

/// The C++ type of an argument's value.
template <class T>
using ArgumentValue = typename wire::ValueOf<T>::type;

template <class F>
concept TakesArgument = requires { F::argument.name; };

template <class F>
concept ServerFunction = requires {
    std::string_view{F::name};
    std::string_view{F::summary};
    typename F::Reply;
};

template <class T>
FunctionValue encodeArgument(const ArgumentValue<T>& value) {
    if constexpr (std::is_same_v<T, Digits>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        return std::int64_t{value};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? FunctionValue{*value} : FunctionValue{};
    } else {
        static_assert(json::Record<T>, "An argument is a number, a text or a record.");
        return toJson(value);
    }
}

template <class T>
T readReplyPart(std::string_view text, std::string_view none);

/// Documents joined by ';' into one reply. The game reads each part when it needs it, so that a reply that
/// lacks a part fails only there, and the parts before it still count. The back end gives a std::tuple.
template <class... Parts>
class Joined {
public:
    using Tuple = std::tuple<Parts...>;

    Joined(std::vector<std::string> texts, std::string_view none) : texts_(std::move(texts)), none_(none) {}

    template <std::size_t I>
    std::tuple_element_t<I, Tuple> get() const {
        return readReplyPart<std::tuple_element_t<I, Tuple>>(text(I), none_);
    }

    std::size_t size() const { return texts_.size(); }

    /// Throws ReadError unless every part is there, for a caller that would rather take none than some.
    void requireEveryPart() const { text(sizeof...(Parts) - 1); }

    /// The part as it came, for the log. Throws ReadError if the reply has no such part.
    const std::string& text(std::size_t index) const {
        if (index >= texts_.size()) {
            throw ReadError(
                fmt::format("Expected {} parts in the reply, but found {}.", index + 1, texts_.size()));
        }
        return texts_[index];
    }

private:
    std::vector<std::string> texts_;
    std::string_view none_;
};

namespace wire {
template <class... Parts>
inline constexpr bool isJoined<Joined<Parts...>> = true;

template <class T>
struct Produced {
    using type = T;
};
template <class... Parts>
struct Produced<Joined<Parts...>> {
    using type = std::tuple<Parts...>;
};
} // namespace wire

/// What the back end's handler of a function gives.
template <class F>
using ProducedReply = typename wire::Produced<typename F::Reply>::type;

// A reply is text. Its form follows the declared type:
//  - a record: its JSON document;
//  - `std::string`: the text itself; `int` and `std::int64_t`: decimal digits; `bool`: true or false;
//  - `std::optional<R>`: R, or the function's `none` text when there is nothing;
//  - `Joined<...>`: the parts in their own forms, joined by ';'. An absent optional part with no `none`
//    text is left out with its ';'.

template <class T>
void writeReplyPart(std::string& out, const T& value, std::string_view none) {
    if constexpr (std::is_same_v<T, std::string>) {
        out += value;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        out += std::to_string(value);
    } else if constexpr (wire::isOptional<T>) {
        if (value) return writeReplyPart(out, *value, none);
        out += none;
    } else if constexpr (wire::isTuple<T>) {
        // An absent part with no text of its own is left out, with its ';'.
        auto writePart = [&, first = true](const auto& part) mutable {
            std::string text;
            writeReplyPart(text, part, none);
            if (text.empty() && wire::isOptional<std::remove_cvref_t<decltype(part)>>) return;
            if (!std::exchange(first, false)) out += ';';
            out += text;
        };
        std::apply([&](const auto&... parts) { (writePart(parts), ...); }, value);
    } else {
        json::write(out, value);
    }
}

template <class T>
T readReplyPart(std::string_view text, std::string_view none) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return required(parseInt(text), "a whole number");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return required(parseInt64(text), "a whole number");
    } else if constexpr (std::is_same_v<T, bool>) {
        return required(parseBool(text), "true or false");
    } else if constexpr (wire::isOptional<T>) {
        using Value = typename T::value_type;
        if (text == none) return std::nullopt;
        if constexpr (json::Record<Value>) {
            return fromJsonIfAny<Value>(text);
        } else {
            return readReplyPart<Value>(text, none);
        }
    } else if constexpr (wire::isJoined<T>) {
        return T{splitReply(text), none};
    } else {
        return fromJson<T>(text);
    }
}

/// The text that stands for "nothing" in an optional reply.
template <class F>
constexpr std::string_view noneText() {
    if constexpr (requires { std::string_view{F::none}; }) {
        return F::none;
    } else {
        return {};
    }
}

template <ServerFunction F>
std::string writeReply(const ProducedReply<F>& reply) {
    std::string text;
    writeReplyPart(text, reply, noneText<F>());
    return text;
}

/// Throws ReadError unless the text has the declared form.
template <ServerFunction F>
typename F::Reply readReply(std::string_view text) {
    return readReplyPart<typename F::Reply>(text, noneText<F>());
}

} // namespace orvanta
