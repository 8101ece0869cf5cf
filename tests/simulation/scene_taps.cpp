/*
 * Finds by plain text search where the QML calls a handler or binds a widget, and which nodes must
 * be shown there. readScene() cuts a source at braces, semicolons and line ends, and keeps the
 * guards in force in a list that grows and shrinks with the blocks. readScenes() runs it over the
 * files twice with one shared map of loaders, and sceneTaps() keeps the result for the whole run.
 */
#include "simulation/scene_taps.h"

#include "engine/text.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace orvanta {
namespace {

/// The text in quotes after the first `opening`, or nothing.
std::string nameAfter(std::string_view text, std::string_view opening) {
    const auto at = text.find(std::string{opening} + '"');
    if (at == text.npos) return {};
    text.remove_prefix(at + opening.size() + 1);
    return std::string{text.substr(0, text.find('"'))};
}

bool isGuard(std::string_view statement) {
    const auto has = [&](std::string_view word) { return statement.find(word) != statement.npos; };
    // A "!" anywhere in the statement rules it out, since a negated node does not have to be shown
    // for the control to be.
    return (has(" node: ") || has(" visible: ") || has(" usable: ") || has(" confirmNode: ")) && !has("!");
}

/// The guards of the `LazyScreen` that loads a file, by the file's name.
using Loaders = std::map<std::string, std::vector<std::string>>;

void readScene(std::string_view source, std::vector<std::string> guards, std::vector<SceneTap>& taps,
               Loaders& loaders) {
    // The line break and the exact indent tie the match to a property of the file's outermost
    // object.
    std::string screen = nameAfter(source, "\n    view: Scene.view(");
    if (screen.empty()) screen = nameAfter(source, "\n    readonly property SceneNode view: Scene.view(");
    std::vector<std::size_t> guardsOutsideBlock;
    bool dismisses = false;
    for (auto end = source.find_first_of("{};\n"); end != source.npos; end = source.find_first_of("{};\n")) {
        const std::string_view statement = source.substr(0, end);
        // Changed only at depth 1, so it holds throughout the block of onCloseRequested and is
        // cleared by the next statement outside.
        if (guardsOutsideBlock.size() == 1) dismisses = statement.starts_with("    onCloseRequested:");
        if (trim(statement).ends_with("closeMenu()") && !taps.empty()) taps.back().closesMenu = true;
        if (const auto node = nameAfter(statement, ".node("); !node.empty() && isGuard(statement)) {
            // Recorded before the node joins the guards, so a widget is not its own guard.
            taps.push_back({"/" + node, screen, {}, guards});
            guards.push_back(node);
        }
        for (auto at = statement.find(".call("); at != statement.npos;
             at = statement.find(".call(", at + 1)) {
            const auto handler = nameAfter(statement.substr(at), ".call(");
            taps.push_back({handler, screen, nameAfter(statement, "Scene.view("), guards, dismisses});
        }
        if (const auto menu = nameAfter(statement, "opens: "); !menu.empty()) {
            taps.push_back({menu, screen, "MenuActive", guards});
        }
        if (const auto file = nameAfter(statement, "source: "); !file.empty()) loaders[file] = guards;
        // With one guard in force, "{" stores 1; two more inside make 3, and the matching "}" cuts
        // them back to 1.
        if (source[end] == '{') guardsOutsideBlock.push_back(guards.size());
        if (source[end] == '}' && !guardsOutsideBlock.empty()) {
            guards.resize(guardsOutsideBlock.back());
            guardsOutsideBlock.pop_back();
        }
        source.remove_prefix(end + 1);
    }
}

std::vector<SceneTap> readScenes() {
    // Sorted, so that a seed plays the same game on every machine.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SCENES_FOLDER)) {
        if (entry.path().extension() == ".qml") files.insert(entry.path());
    }
    std::vector<SceneTap> taps;
    Loaders loaders;
    // The first round only finds the loaders.
    for (int round = 0; round < 2; ++round) {
        // The loaders are kept, so a file that sorts before its loader gets its guards in the
        // second round.
        taps.clear();
        for (const auto& file : files) {
            std::ifstream stream(file);
            const std::string source{std::istreambuf_iterator<char>(stream), {}};
            readScene(source, loaders[file.filename()], taps, loaders);
        }
    }
    return taps;
}

} // namespace

const std::vector<SceneTap>& sceneTaps() {
    static const std::vector<SceneTap> taps = readScenes();
    return taps;
}

} // namespace orvanta
