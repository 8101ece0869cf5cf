// The declarations of the server functions against the back end, the source and the protocol's document.

#include "app/protocol_doc.h"
#include "app/protocol_functions.h"
#include "backend/rulebook.h"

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

const std::filesystem::path sourceRoot{SOURCE_ROOT};

template <class List>
std::vector<std::string> namesOf() {
    std::vector<std::string> names;
    remote::forEachFunction<List>([&]<class F>() { names.emplace_back(F::name); });
    return names;
}

/// The names of the functions and of their arguments, which only their declarations may spell.
std::set<std::string> wireNames() {
    std::set<std::string> names;
    const auto add = [&]<class F>() {
        names.emplace(F::name);
        if constexpr (TakesArgument<F>) names.emplace(F::argument.name);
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

std::string readFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The names in `from` that `without` lacks; both sorted.
std::vector<std::string> difference(const std::vector<std::string>& from,
                                    const std::vector<std::string>& without) {
    std::vector<std::string> names;
    std::ranges::set_difference(from, without, std::back_inserter(names));
    return names;
}

TEST(Protocol, TheBackEndServesWhatIsDeclaredAndNothingElse) {
    std::vector<std::string> declared = namesOf<remote::ServedFunctions>();
    std::ranges::sort(declared);
    EXPECT_EQ(std::ranges::adjacent_find(declared), declared.end()) << "A name is declared twice.";

    std::vector<std::string> served;
    for (const auto& [name, endpoint] : gameRulebook().endpoints) served.push_back(name);
    std::ranges::sort(served);
    EXPECT_THAT(difference(served, declared), testing::IsEmpty())
        << "Served, but not declared in a list of served functions.";
    EXPECT_THAT(difference(declared, served), testing::IsEmpty()) << "Declared, but not served.";
    for (const std::string& name : namesOf<remote::UnservedFunctions>())
        EXPECT_EQ(std::ranges::count(served, name), 0) << name;
}

/// Every `remote::Name` that a line of the game's own code spells: the calls it makes, which the back end,
/// the declarations and the protocol's description do not count for.
std::set<std::string> namesTheGameCalls() {
    std::set<std::string> names;
    const std::regex named{R"(remote::([A-Za-z_][A-Za-z_0-9]*))"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        const std::string path = std::filesystem::relative(entry.path(), sourceRoot).generic_string();
        const std::string file = entry.path().filename().string();
        const bool code = file.ends_with(".cpp") || file.ends_with(".h");
        if (!code || file.ends_with("_functions.h") || path.starts_with("src/backend/") ||
            path.starts_with("src/app/protocol_"))
            continue;
        std::istringstream lines(readFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line.substr(start).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), named), end; match != end; ++match)
                names.insert((*match)[1]);
        }
    }
    return names;
}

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
        if (!called.contains(spelt == spelling.end() ? name : spelt->second)) uncalled.push_back(name);
    }
    EXPECT_THAT(uncalled, testing::IsEmpty()) << "The game never calls these: call them, or move them to the "
                                                 "calls that no back end needs to serve.";
}

TEST(Protocol, NoWireNameIsSpeltOutsideItsDeclaration) {
    ASSERT_TRUE(std::filesystem::is_directory(sourceRoot / "src")) << sourceRoot;
    const std::set<std::string> names = wireNames();
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        const std::string file = entry.path().filename().string();
        const bool code = file.ends_with(".cpp") || file.ends_with(".h");
        if (!code || file.ends_with("_functions.h")) continue;
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.substr(line.find_first_not_of(' ')).starts_with("//"))
                continue;
            const std::string path = std::filesystem::relative(entry.path(), sourceRoot).string();
            // Every text between two quotation marks, and those between the texts as well, which is harmless.
            for (std::size_t open = line.find('"'); open != std::string::npos;) {
                const std::size_t close = line.find('"', open + 1);
                if (close == std::string::npos) break;
                const std::string text = line.substr(open + 1, close - open - 1);
                if (names.contains(text) && !sceneNames.contains(path + ": " + text)) {
                    found.push_back(fmt::format("{}:{}: {}", path, number, text));
                }
                open = close;
            }
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

TEST(Protocol, TheDocumentDescribesEveryFunctionAsDeclared) {
    const std::string document = readFile(sourceRoot / "docs" / "protocol.md");
    const auto written = withFunctionReference(document);
    ASSERT_TRUE(written.has_value()) << "docs/protocol.md lacks the markers of the functions' part.";
    EXPECT_TRUE(*written == document)
        << "docs/protocol.md is out of date: run build/release/bin/orvanta-protocol-doc docs/protocol.md";
    for (const std::string& name : wireNames()) EXPECT_THAT(document, testing::HasSubstr('`' + name + '`'));
}

} // namespace
} // namespace orvanta
