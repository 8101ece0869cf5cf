/*
 * Writes the generated parts of a protocol document: figures, a reference of functions with the
 * records they carry, and single figures inside the prose. withFunctionReference replaces what
 * stands between markers but keeps the markers, so its result can be fed in again.
 * functionReference goes through lists of function types, and describing an argument or a reply
 * also puts its records into one shared Records, which is why their section comes last. A missing
 * or misplaced marker, or an unknown figure name, gives std::nullopt instead of a half-written
 * document.
 */
#include "app/protocol_doc.h"

#include "app/protocol_functions.h"
#include "services/functions.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>

namespace orvanta {
namespace {

/// A part of the document that the program writes, between two markers of its own.
struct WrittenPart {
    std::string_view begin;
    std::string_view end;
    std::string (*write)();
};
/// A record whose default JSON is longer is shown by its members alone.
constexpr std::size_t longestExample = 400;

/// The name of a type as the source spells it, without the namespace.
template <class T>
std::string_view typeName() {
    // GCC and Clang spell T inside this text, as in [with T = orvanta::remote::Sample; ...] or [T
    // = orvanta::remote::Sample]. The cut at the first semicolon or bracket leaves the full name,
    // and the loop below shortens it to Sample.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view lead = "T = ";
    std::string_view name = signature.substr(signature.find(lead) + lead.size());
    name = name.substr(0, name.find_first_of(";]"));
    // The longer prefix has to come first: if orvanta:: went first, remote:: would stay in the
    // name.
    for (const std::string_view space : {"orvanta::remote::", "orvanta::"}) {
        if (name.starts_with(space)) name.remove_prefix(space.size());
    }
    return name;
}

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;
template <class T>
inline constexpr bool isMap = false;
// Only maps with text keys match, as the keys of a JSON object are texts.
template <class T>
inline constexpr bool isMap<std::map<std::string, T>> = true;

/// Collects the records that the functions carry, with a description of each.
class Records {
public:
    /// How a value of type T is written in a document.
    template <class T>
    std::string describe() {
        if constexpr (std::is_same_v<T, bool>) {
            return "true or false";
        } else if constexpr (std::is_same_v<T, int>) {
            return "integer";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return "64-bit integer";
        } else if constexpr (std::is_floating_point_v<T>) {
            return "a number";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "text";
        } else if constexpr (std::is_same_v<T, Instant>) {
            return "moment";
        } else if constexpr (wire::isOptional<T>) {
            return describe<typename T::value_type>() + " or null";
        } else if constexpr (isVector<T>) {
            return "array of " + describe<typename T::value_type>();
        } else if constexpr (isMap<T>) {
            return "object of " + describe<typename T::mapped_type>();
        } else {
            // A type that fits no case above and is no record stops the build here, so it cannot
            // reach the document undescribed.
            static_assert(json::Record<T>);
            // Naming a record also collects it, so records nested in members, arrays or optionals
            // get entries of their own.
            add<T>();
            return fmt::format("`{}`", typeName<T>());
        }
    }

    template <json::Record T>
    void add() {
        const std::string name{typeName<T>()};
        // The name is noted before the members are visited. A record that holds an array of its
        // own kind therefore finds itself here and the recursion ends.
        if (!seen_.insert(name).second) return;
        std::string members;
        json::forEachMember<T>([&](auto member) {
            using Member = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
            members +=
                fmt::format("{}`{}` ({})", members.empty() ? "" : ", ", member.name, describe<Member>());
        });
        const std::string example = toJson(T{});
        std::string text = fmt::format("#### `{}`\n\n{}.\n", name, members.empty() ? "No members" : members);
        // The limit is inclusive and counts bytes: an example of 400 is shown, one of 401 is left
        // out.
        if (example.size() <= longestExample)
            text += fmt::format("\nWith every member at its default: `{}`\n", example);
        described_[name] = std::move(text);
    }

    std::string write() const {
        std::string out =
            "### Records\n\nThe members of each record, in the order in which they are written.\n";
        // The map is sorted by name, so the order of the entries does not depend on which function
        // mentions a record first.
        for (const auto& [name, text] : described_) out += "\n" + text;
        return out;
    }

private:
    // Names of records that are begun or done; described_ gets its entry only once the members are
    // complete.
    std::set<std::string> seen_;
    std::map<std::string, std::string> described_;
};

/// A value that an argument of type T may have, on the wire.
template <class T>
FunctionValue sampleArgument() {
    if constexpr (std::is_same_v<T, Digits> || std::is_same_v<T, int>) {
        return encodeArgument<T>(3);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // This is 2 to the power of 53, plus 1, the first whole number that a double cannot hold.
        // A reader that parses JSON numbers as doubles gets 9007199254740992 and so notices the
        // loss.
        return encodeArgument<T>(std::int64_t{9007199254740993});
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        return encodeArgument<T>(std::string("…"));
    } else {
        return encodeArgument<T>(T{});
    }
}

// Plain types have a wire form of their own; the last case is JSON inside a text, and describing
// it collects the record.
template <class T>
std::string argumentForm(Records& records) {
    if constexpr (std::is_same_v<T, Digits>) {
        return "a text of decimal digits";
    } else if constexpr (std::is_same_v<T, int>) {
        return "a JSON number, an integer";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "a JSON number, a 64-bit integer";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return "a text, or null";
    } else {
        return "a text that holds the JSON of " + records.describe<T>();
    }
}

template <class T>
std::string describeArgument(Parameter<T> argument, Records& records) {
    const std::string object = argumentObject({{std::string(argument.name), sampleArgument<T>()}});
    return fmt::format("`{}`, {}: {}. Such as `{}`", argument.name, argumentForm<T>(records),
                       argument.meaning, object);
}

// The text in none stands for an absent value and is handed down to optional values and joined
// parts. An optional int with the text null reads: a decimal integer, or null when there is none.
template <class T>
std::string replyForm(Records& records, std::string_view none) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "a text, exactly as described";
    } else if constexpr (std::is_same_v<T, int>) {
        return "a decimal integer";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "a decimal integer of up to 64 bits";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "`true` or `false`";
    } else if constexpr (wire::isOptional<T>) {
        const std::string form = replyForm<typename T::value_type>(records, none);
        return none.empty() ? form + ", or nothing"
                            : fmt::format("{}, or `{}` when there is none", form, none);
    } else if constexpr (wire::isJoined<T>) {
        std::string parts;
        // The null pointer is never followed; it only lets the compiler deduce the part types. An
        // int joined with a bool gives: 2 parts joined by ;: a decimal integer; true or false.
        [&]<class... Part>(std::tuple<Part...>*) {
            ((parts += fmt::format("{}{}", parts.empty() ? "" : "; ", replyForm<Part>(records, none))), ...);
        }(static_cast<typename T::Tuple*>(nullptr));
        return fmt::format("{} parts joined by `;`: {}", std::tuple_size_v<typename T::Tuple>, parts);
    } else {
        return "the record " + records.describe<T>();
    }
}

template <class F>
std::string describeFunction(Records& records) {
    std::string out = fmt::format("#### `{}`\n\n{}\n\n", F::name, F::summary);
    if constexpr (TakesArgument<F>) {
        out += fmt::format("- Argument: {}.\n", describeArgument(F::argument, records));
        // The alternative, the example and the refusals are optional members of a function type.
        // Each requires test is false for a type without the member, so the line is left out or,
        // for refusals, replaced.
        if constexpr (requires { F::alternative.name; }) {
            out += fmt::format("- Or, in its place: {}.\n", describeArgument(F::alternative, records));
        }
    } else {
        out += "- Argument: none.\n";
    }
    out += fmt::format("- Reply: {}.", replyForm<typename F::Reply>(records, noneText<F>()));
    if constexpr (requires { std::string_view{F::example}; })
        out += fmt::format(" Such as `{}`.", F::example);
    out += "\n";
    if constexpr (requires { std::string_view{F::refusals}; }) {
        out += fmt::format("- Refusals: {}\n", F::refusals);
    } else {
        out += "- Refusals: none of its own.\n";
    }
    return out + "\n";
}

template <class List>
std::string describeList(std::string_view title, Records& records) {
    std::string out = fmt::format("### {}\n\n", title);
    remote::forEachFunction<List>([&]<class F>() { out += describeFunction<F>(records); });
    return out;
}

/// Each figure between its markers in the prose, written afresh.
std::optional<std::string> withProseFigures(std::string_view document) {
    constexpr std::string_view opening = "<!--figure ";
    constexpr std::string_view closing = "<!--/-->";
    const auto figures = proseFigures();
    std::string written;
    for (std::size_t at = 0;;) {
        const std::size_t begin = document.find(opening, at);
        if (begin == std::string_view::npos) return written += document.substr(at);
        const std::size_t nameEnd = document.find("-->", begin);
        const std::size_t end = document.find(closing, begin);
        // An opening marker needs both the end of its name and a closing marker after that;
        // otherwise the whole document is refused.
        if (nameEnd == std::string_view::npos || end == std::string_view::npos || end < nameEnd)
            return std::nullopt;
        const std::string_view name =
            document.substr(begin + opening.size(), nameEnd - begin - opening.size());
        const auto figure = figures.find(name);
        if (figure == figures.end()) return std::nullopt;
        // Copies up to and including the three characters that end the opening marker, so the
        // marker survives.
        written += document.substr(at, nameEnd + 3 - at);
        written += figure->second;
        // Goes on at the closing marker, not behind it: the old figure is skipped, and the marker
        // is copied with the next stretch of text.
        at = end;
    }
}

} // namespace

std::string functionReference() {
    // One collection serves all the lists, so a record used by several functions is described
    // once.
    Records records;
    std::string out;
    // The groups differ in type, so they are unpacked from the tuple and folded over in their
    // order there.
    std::apply(
        [&]<class... List>(const remote::FunctionGroup<List>&... group) {
            ((out += describeList<List>(group.title, records)), ...);
        },
        remote::servedGroups);
    out += describeList<remote::UnservedFunctions>("Calls that no back end needs to serve", records);
    return out + records.write();
}

std::optional<std::string> withFunctionReference(std::string_view document) {
    constexpr std::array<WrittenPart, 2> parts{{
        {"<!-- The figures below are written by orvanta-protocol-doc. -->\n",
         "<!-- The figures above are written by orvanta-protocol-doc. -->\n", figureReference},
        {"<!-- The functions below are written by orvanta-protocol-doc. -->\n",
         "<!-- The functions above are written by orvanta-protocol-doc. -->\n", functionReference},
    }};
    std::string written(document);
    for (const WrittenPart& part : parts) {
        const std::size_t begin = written.find(part.begin);
        const std::size_t end = written.find(part.end);
        if (begin == std::string::npos || end == std::string::npos || end < begin) return std::nullopt;
        // The text is kept up to the end of the first marker and again from the start of the
        // second, so only what lies between is replaced.
        const std::size_t from = begin + part.begin.size();
        written = fmt::format("{}\n{}\n{}", written.substr(0, from), part.write(), written.substr(end));
    }
    // Runs last and over the whole text, the parts just written included.
    return withProseFigures(written);
}

} // namespace orvanta
