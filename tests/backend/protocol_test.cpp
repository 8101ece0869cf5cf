// The declarations of the server functions against the back end, the source and the protocol's document.

#include "app/protocol_doc.h"
#include "app/protocol_functions.h"
#include "backend/rulebook.h"
// Holds the check, at compile time, that the replies fuzzer reads every record that a function answers.
#include "fuzz/fuzzed_replies.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace orvanta {
namespace {

// SOURCE_ROOT must be defined by the build as the path of the source tree. The tests below read
// that tree while they run, so they need it on the machine that runs them.
const std::filesystem::path sourceRoot{SOURCE_ROOT};

// The callback is a lambda with an explicit template parameter and no arguments, because a
// function is a type here and not a value. The vector keeps a name that is declared twice, which
// the check for duplicates below depends on.
template <class List>
std::vector<std::string> namesOf() {
    std::vector<std::string> names;
    remote::forEachFunction<List>([&]<class F>() { names.emplace_back(F::name); });
    return names;
}

/// The names of the functions and of their arguments, which only their declarations may spell.
std::set<std::string> wireNames() {
    std::set<std::string> names;
    // The set holds a name once, however many functions share it as an argument.
    const auto add = [&]<class F>() {
        names.emplace(F::name);
        if constexpr (TakesArgument<F>) names.emplace(F::argument.name);
        // The requires expression depends on F, so a declaration without an alternative argument
        // drops this branch instead of failing to compile.
        if constexpr (requires { F::alternative.name; }) names.emplace(F::alternative.name);
    };
    remote::forEachFunction<remote::ServedFunctions>(add);
    remote::forEachFunction<remote::UnservedFunctions>(add);
    return names;
}

/// Texts of the same spelling that are no wire names: the nodes, components and handlers that the QML binds
/// by name, and keys of the scene's own tables.
const std::set<std::string> sceneNames{
    "src/city/screens/building_training.h: input",
    "src/collection/screens/blend_items.h: quantityGold",
    "src/collection/screens/inventory_card.h: gold",
    "src/economy/screens/deposit_withdraw_menu.h: input",
    "src/economy/screens/referal_board.h: gold",
    "src/economy/screens/referal_board.h: input",
    "src/missions/battle_pass_rules.cpp: gold",
    "src/missions/screens/mission_info.cpp: ReduceTime",
    "src/missions/screens/mission_launch.cpp: MissionLaunch",
    "src/missions/screens/mission_select.h: SkipMission",
    "src/missions/screens/stage.h: number",
    "src/session/screens/change_avatar.cpp: ChangeAvatar",
    "src/session/screens/change_name.cpp: ChangeName",
    "src/shell/web_view_host.cpp: number",
    "src/tavern/screens/reward_cell.h: amount",
};

// A file that cannot be opened gives an empty text and no error, so a caller must check for what
// it expects to find in the text.
std::string readFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Matches anywhere, even within a longer word. Callers therefore put delimiters into the part,
// such as backticks or the bars of a table cell, when they mean a whole name.
bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The names in `from` that `without` lacks; both sorted.
std::vector<std::string> difference(const std::vector<std::string>& from,
                                    const std::vector<std::string>& without) {
    // Counts repeats: a name that stands twice in `from` and once in `without` is left over once.
    std::vector<std::string> names;
    std::ranges::set_difference(from, without, std::back_inserter(names));
    return names;
}

TEST(Protocol, TheBackEndServesWhatIsDeclaredAndNothingElse) {
    std::vector<std::string> declared = namesOf<remote::ServedFunctions>();
    // Both adjacent_find, which sees only neighbours, and set_difference need the sorted order.
    std::ranges::sort(declared);
    EXPECT_EQ(std::ranges::adjacent_find(declared), declared.end()) << "A name is declared twice.";

    std::vector<std::string> served;
    for (const auto& [name, endpoint] : gameRulebook().endpoints) served.push_back(name);
    std::ranges::sort(served);
    // The difference is taken in both directions, so that a failure says which side lacks the
    // name.
    EXPECT_THAT(difference(served, declared), testing::IsEmpty())
        << "Served, but not declared in a list of served functions.";
    EXPECT_THAT(difference(declared, served), testing::IsEmpty()) << "Declared, but not served.";
    // An unserved function is declared for the game's sake only; an endpoint of that name would
    // contradict its list.
    for (const std::string& name : namesOf<remote::UnservedFunctions>())
        EXPECT_EQ(std::ranges::count(served, name), 0) << name;
}

/// Every `remote::Name` that a line of the game's own code spells: the calls it makes, which the back end,
/// the declarations and the protocol's description do not count for.
std::set<std::string> namesTheGameCalls() {
    std::set<std::string> names;
    const std::regex named{R"(remote::([A-Za-z_][A-Za-z_0-9]*))"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        // The generic form has forward slashes on every platform, which the prefixes compared
        // below rely on.
        const std::string path = std::filesystem::relative(entry.path(), sourceRoot).generic_string();
        const std::string file = entry.path().filename().string();
        const bool code = file.ends_with(".cpp") || file.ends_with(".h");
        // Declarations, figures, the back end and the protocol's writers would name a function
        // without calling it. Counting them would hide a function that the game has stopped using.
        if (!code || file.ends_with("_functions.h") || file.ends_with("_figures.cpp") ||
            path.starts_with("src/backend/") || path.starts_with("src/app/protocol_"))
            continue;
        std::istringstream lines(readFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            // Skips blank lines and lines that are wholly a comment. A name in a comment that
            // follows code on the same line still counts.
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line.substr(start).starts_with("//")) continue;
            // The default-constructed iterator marks the end of the matches. Group 1 is the name
            // without its qualifier, so `remote::ChangeName` gives ChangeName. Names in that
            // namespace that are no functions get in too, which does no harm, since the set is
            // only asked about declared names.
            for (std::sregex_iterator match(line.begin(), line.end(), named), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    return names;
}

// Looks for the spelling of a type in the source text, so it proves that the game mentions a
// function, not that the call is ever reached.
TEST(Protocol, TheGameCallsEveryFunctionThatABackEndMustServe) {
    // The functions whose type the game spells otherwise than their name.
    const std::map<std::string, std::string, std::less<>> spelling{
        {"RollRoulette_100", "RollRouletteOn"},
        {"RollRoulette_500", "RollRouletteOn"},
        {"RollRoulette_1000", "RollRouletteOn"},
    };
    const std::set<std::string> called = namesTheGameCalls();
    std::vector<std::string> uncalled;
    for (const std::string& name : namesOf<remote::ServedFunctions>()) {
        const auto spelt = spelling.find(name);
        // One mention of RollRouletteOn vouches for all three roulette names, since each of them
        // is looked up under that spelling.
        if (!called.contains(spelt == spelling.end() ? name : spelt->second)) uncalled.push_back(name);
    }
    EXPECT_THAT(uncalled, testing::IsEmpty()) << "The game never calls these: call them, or move them to the "
                                                 "calls that no back end needs to serve.";
}

TEST(Protocol, NoWireNameIsSpeltOutsideItsDeclaration) {
    // Iterating over a missing directory would throw; this stops first and prints the path that
    // was tried.
    ASSERT_TRUE(std::filesystem::is_directory(sourceRoot / "src")) << sourceRoot;
    const std::set<std::string> names = wireNames();
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        const std::string file = entry.path().filename().string();
        const bool code = file.ends_with(".cpp") || file.ends_with(".h");
        // The writers of the document spell words of their own.
        const bool document = file.starts_with("protocol_") || file.ends_with("_figures.cpp");
        // Only the declarations and the writers of the document may spell these names as text, so
        // their files are left out of the search.
        if (!code || document || file.ends_with("_functions.h")) continue;
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        // The count goes up in the loop header, so that the lines skipped by `continue` are
        // counted and the reported number fits the file.
        for (int number = 1; std::getline(lines, line); ++number) {
            // The test for npos must come first: substr throws when it is given a start beyond the
            // end, as a blank line would give it.
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.substr(line.find_first_not_of(' ')).starts_with("//"))
                continue;
            const std::string path = std::filesystem::relative(entry.path(), sourceRoot).string();
            // Every text between two quotation marks, and those between the texts as well, which is harmless.
            for (std::size_t open = line.find('"'); open != std::string::npos;) {
                const std::size_t close = line.find('"', open + 1);
                if (close == std::string::npos) break;
                const std::string text = line.substr(open + 1, close - open - 1);
                // The whole text must equal a name, so "gold coins" passes where "gold" does not.
                // An exemption is tied to its file: the same word in another file is still
                // reported.
                if (names.contains(text) && !sceneNames.contains(path + ": " + text)) {
                    found.push_back(fmt::format("{}:{}: {}", path, number, text));
                }
                // The closing mark serves as the next opening one. From "a", "b" the loop takes a,
                // then the comma and space between them, then b.
                open = close;
            }
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

/// Where two versions of a text part: the lines around the first and the last that differ, so that a message
/// fits on a screen however long the text is.
std::string shortDifference(const std::string& was, const std::string& is) {
    const auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> before = linesOf(was);
    const std::vector<std::string> after = linesOf(is);
    // Counts the equal lines at the start, so it is also the zero-based index of the first line
    // that differs.
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    // Counts equal lines from the end, but never into the part already matched from the start.
    // With the lines a, a before and a after, `first` is 1 and nothing is left to compare, so one
    // removed line is shown. Without the bound the single a would count twice, and the unsigned
    // subtraction in `show` would wrap around.
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < before.size() - first && sameAtEnd < after.size() - first &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    constexpr std::size_t shown = 6;
    std::string out = fmt::format("From line {}:\n", first + 1);
    const auto show = [&](const std::vector<std::string>& lines, char mark) {
        // Cannot go below zero, since both loops above keep first + sameAtEnd within the length of
        // either text.
        const std::size_t changed = lines.size() - first - sameAtEnd;
        for (std::size_t line = first; line < first + std::min(changed, shown); ++line)
            out += fmt::format("{} {}\n", mark, lines[line].substr(0, 160));
        // With 10 changed lines, 6 are printed and this line tells of the other 4.
        if (changed > shown) out += fmt::format("{} … and {} lines more\n", mark, changed - shown);
    };
    show(before, '-');
    show(after, '+');
    return out;
}

TEST(Protocol, TheDocumentIsWrittenFromTheDeclarationsAndTheRules) {
    const std::string document = readFile(sourceRoot / "docs" / "protocol.md");
    const auto written = withFunctionReference(document);
    // An empty optional must stop the test here, because the result is dereferenced below.
    ASSERT_TRUE(written.has_value()) << "docs/protocol.md lacks the markers of its written parts.";
    // EXPECT_TRUE on the comparison, not EXPECT_EQ, keeps the test framework from printing both
    // documents in full; shortDifference gives the message instead.
    EXPECT_TRUE(*written == document)
        << "docs/protocol.md is out of date. Write it again with\n"
           "    cmake --build --preset release --target orvanta-protocol-doc && "
           "build/release/bin/orvanta-protocol-doc docs/protocol.md\n"
        << shortDifference(document, *written);
    std::vector<std::string> unnamed;
    // The backticks make this a search for the whole name, so that a name inside a longer one does
    // not count as mentioned.
    for (const std::string& name : wireNames())
        if (!has(document, '`' + name + '`')) unnamed.push_back(name);
    EXPECT_THAT(unnamed, testing::IsEmpty()) << "docs/protocol.md does not name these.";
}

TEST(Protocol, TheProseTakesEachOfItsBoundsFromItsConstant) {
    const std::string document = readFile(sourceRoot / "docs" / "protocol.md");
    std::vector<std::string> typed;
    // Looks for the opening marker only. The value that stands behind it is not compared here.
    for (const auto& [name, figure] : proseFigures())
        if (!has(document, fmt::format("<!--figure {}-->", name))) typed.push_back(name);
    EXPECT_THAT(typed, testing::IsEmpty()) << "docs/protocol.md gives these bounds without their markers, "
                                              "such as <!--figure passwordPlaces-->8<!--/-->.";
    // Shows that the document is accepted as it stands, so that the refusal below can come only
    // from the figure added to it.
    EXPECT_TRUE(withFunctionReference(document).has_value());
    EXPECT_FALSE(withFunctionReference(document + "<!--figure noSuchBound-->1<!--/-->").has_value())
        << "A figure that no constant gives must not pass for one.";
}

/// The part of the document under a heading, up to the next heading of its level or above.
std::string sectionOf(const std::string& document, std::string_view heading) {
    // The heading must fill its line, with a line break on either side; a longer heading that
    // begins with the same words does not match. An empty result means that there is no such
    // heading.
    const std::size_t begin = document.find(fmt::format("\n{}\n", heading));
    if (begin == std::string::npos) return "";
    // The search starts at the line break that ends the heading, so it cannot find the heading
    // itself, yet finds one that follows directly. For "#### Prices", 11 characters long, that is
    // begin + 12.
    const std::size_t end = document.find("\n####", begin + heading.size() + 1);
    return document.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TEST(Protocol, TheDocumentPricesEveryFunctionThatChargesGold) {
    // Searching this section alone matters: a function is also named elsewhere in the document,
    // and that says nothing of its price.
    const std::string prices = sectionOf(readFile(sourceRoot / "docs" / "protocol.md"), "#### Prices");
    ASSERT_FALSE(prices.empty()) << "docs/protocol.md has no prices.";
    std::vector<std::string> unpriced;
    // A function that can refuse for too little gold charges gold.
    remote::forEachFunction<remote::ServedFunctions>([&]<class F>() {
        // A declaration without refusals has nothing to look through and is skipped at compile
        // time.
        if constexpr (requires { std::string_view{F::refusals}; }) {
            const bool charges = std::string_view{F::refusals}.find("10001") != std::string_view::npos;
            // The name must fill a table cell of its own, so a mention in running text or beside
            // other words in a cell does not count as a price.
            if (charges && !has(prices, fmt::format("| `{}` |", F::name))) unpriced.emplace_back(F::name);
        }
    });
    EXPECT_THAT(unpriced, testing::IsEmpty())
        << "These charge gold, but no price in src/<subsystem>/<subsystem>_figures.cpp says how much.";
}

/// The constants of the rules that the document need not name, and why.
const std::map<std::string, std::string_view, std::less<>> unnamedConstants{
    {"SlotSummary::vacant", "the empty slot of a summary, which stays in the game"},
    {"goldPerStep", "inside experienceBlendFee, whose prices are listed"},
    {"itemsPerStep", "inside experienceBlendFee, whose prices are listed"},
    {"lastPlainAvatar", "inside avatarPrice, whose prices are listed"},
    {"missionCount", "stageCount times missionsPerStage"},
    {"refreshLead", "when an open game asks for the wall's new week"},
    {"fullTurn", "the degrees of a turn"},
    {"squareWidth", "a turn over numberOfSquares"},
    {"heroKinds", "names and pictures; the heroes' cultures are under Costs and chances"},
    {"packKinds", "names and pictures of the resource packs"},
    {"chestKinds", "names and pictures of the chests"},
};

/// Every value that a file of rules declares as a constant, with the record it belongs to, if any: what the
/// game applies or shows. Texts are left out: names, pictures, patterns and pages.
std::vector<std::pair<std::string, std::string>> constantsOfTheRules() {
    // The type may hold no equals sign, parenthesis or brace, and the name must be followed by =
    // or an opening brace. So `static constexpr int most = 3;` gives most, while a constexpr
    // function, whose name is followed by a parenthesis, gives nothing.
    const std::regex declaration{
        R"(^\s*(?:(?:inline|static)\s+)*constexpr\s+[^=({]+?\s+([A-Za-z_]\w*)\s*(=|\{))"};
    // A line with a semicolon after the name is passed over, so that a forward declaration opens
    // no record.
    const std::regex opening{R"(^\s*struct\s+(\w+)[^;]*$)"};
    std::vector<std::pair<std::string, std::string>> constants;
    for (const std::string_view folder : {"session", "city", "missions", "collection", "economy", "tavern"}) {
        for (const auto& entry : std::filesystem::directory_iterator(sourceRoot / "src" / folder)) {
            const std::string file = entry.path().filename().string();
            if (!file.ends_with("rules.h")) continue;
            std::istringstream lines(readFile(entry.path()));
            std::string record;
            for (std::string line; std::getline(lines, line);) {
                std::smatch match;
                if (std::regex_search(line, match, opening)) record = match[1];
                // Only a closing brace in the first column ends the record; constants after it
                // belong to none.
                if (line.starts_with("};")) record.clear();
                // Judged by the declaring line alone, since the file is read line by line and not
                // parsed.
                const bool text = has(line, "string_view") || has(line, "\"");
                if (!text && std::regex_search(line, match, declaration))
                    constants.emplace_back(record, match[1]);
            }
        }
    }
    return constants;
}

TEST(Protocol, TheDocumentNamesEveryConstantOfTheRules) {
    const std::string document = readFile(sourceRoot / "docs" / "protocol.md");
    const auto named = [&](std::string_view name) { return has(document, fmt::format("`{}`", name)); };
    const auto constants = constantsOfTheRules();
    // Guards against a pass over nothing: if the folders, file names or patterns no longer
    // matched, the list would shrink and the loop below would find little to complain of.
    ASSERT_GT(constants.size(), 50U);
    std::vector<std::string> unnamed;
    for (const auto& [record, name] : constants) {
        // A constant can be excused by its bare name, which holds in every record, or as
        // Record::name, which holds in that one only.
        const std::string qualified = record.empty() ? name : record + "::" + name;
        const bool excused = unnamedConstants.contains(name) || unnamedConstants.contains(qualified);
        // Naming the record in the document is enough for all the constants inside it; a constant
        // outside a record must be named itself.
        if (!excused && !named(name) && (record.empty() || !named(record))) unnamed.push_back(qualified);
    }
    EXPECT_THAT(unnamed, testing::IsEmpty())
        << "docs/protocol.md does not give these. Write each into its subsystem's "
           "src/<subsystem>/<subsystem>_figures.cpp, beside the figures that it decides, or say in this test "
           "why a back end need not know it.";
}

} // namespace
} // namespace orvanta
