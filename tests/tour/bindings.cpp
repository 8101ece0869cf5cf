#include "tour/bindings.h"

#include "engine/component.h"
#include "engine/text.h"
#include "shell/scene_bridge.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace orvanta {
namespace {

using Names = std::set<std::string>;

/// What one QML file says.
struct SceneFile {
    /// Handlers whose component is named in the call, as "Shop.close".
    Names exactCalls;
    /// Handlers called on a view that is kept in a property.
    Names looseCalls;
    Names views;
    Names typesUsed;
    /// Each component whose screen it loads, with that screen's type, as "Shop.ShopSheet".
    Names screens;
};

/// The pattern's groups in each match, joined by a full stop.
Names matches(const QString& source, const QString& pattern) {
    Names names;
    for (const auto& match : QRegularExpression(pattern).globalMatch(source)) {
        names.insert(match.capturedTexts().sliced(1).join('.').toStdString());
    }
    return names;
}

SceneFile readSceneFile(QString source) {
    const QString exactCall = R"re(\bview\("(\w+)"\)\.call\("(\w+)")re";
    SceneFile file{.exactCalls = matches(source, exactCall)};
    for (const std::string& menu : matches(source, R"re(\bopens: "(\w+)")re")) {
        file.exactCalls.insert("MenuActive." + menu);
    }
    source.remove(QRegularExpression(exactCall));
    file.looseCalls = matches(source, R"re(\bcall\("(\w+)")re");
    file.views = matches(source, R"re(\bview\("(\w+)"\))re");
    file.typesUsed = matches(source, R"(\b([A-Z]\w*) \{)");
    file.screens = matches(source, R"re(\bname: "(\w+)"; source: "(?:\w+/)*(\w+)\.qml")re");
    return file;
}

/// By type name.
using SceneFiles = std::multimap<std::string, SceneFile>;

/// The components that a file names, and those that the files which use it could hand to it.
Names viewsWithinReach(const SceneFiles& files, const SceneFiles::value_type& file) {
    Names views = file.second.views;
    for (const auto& user : files) {
        if (user.first == file.first) continue;
        if (user.second.typesUsed.contains(file.first)) views.merge(viewsWithinReach(files, user));
        for (const std::string& screen : user.second.screens) {
            if (screen.ends_with('.' + file.first)) views.insert(screen.substr(0, screen.find('.')));
        }
    }
    return views;
}

/// Every handler that some scene calls, whether or not the tour gets to tap it.
Names handlersCalled() {
    SceneFiles files;
    for (QDirIterator paths(":/scenes", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         paths.hasNext();) {
        QFile file(paths.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        files.emplace(paths.fileInfo().baseName().toStdString(), readSceneFile(file.readAll()));
    }

    Names called;
    for (const auto& file : files) {
        called.insert(file.second.exactCalls.begin(), file.second.exactCalls.end());
        Names views = viewsWithinReach(files, file);
        // A screen may also call the component behind one of its own pages.
        for (const auto& [type, page] : files) {
            if (file.second.typesUsed.contains(type)) views.insert(page.views.begin(), page.views.end());
        }
        for (const std::string& handler : file.second.looseCalls) {
            for (const std::string& view : views) called.insert(view + '.' + handler);
        }
    }
    return called;
}

std::string stepOf(const std::string& name) {
    return parseInt(name) ? "#" : name;
}

bool covers(const Unbound& excuse, const std::string& name) {
    const std::string_view pattern = excuse.name;
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

} // namespace

void Bindings::note(const Scene& scene, const SceneBridge& bridge) {
    for (const Component* component : scene.components()) {
        components_.insert(component->name());
        noteWidgets(*component, component->name());
        for (const auto& [name, handler] : component->handlers())
            offered_.insert(component->name() + '.' + name);
    }
    for (const SceneNode* node : bridge.findChildren<SceneNode*>()) noteUse(node->path());
}

void Bindings::noteWidgets(const Node& node, const std::string& shape) {
    for (const Node* child : node.children()) {
        if (dynamic_cast<const Component*>(child)) continue;
        const std::string childShape = shape + '/' + stepOf(child->name());
        offered_.insert(shapeOf(childShape));
        if (child->holdsRows()) lists_.insert(shapeOf(childShape));
        noteWidgets(*child, childShape);
    }
}

void Bindings::noteUse(const std::string& target) {
    used_.insert(shapeOf(target));
}

/// A path may lead through one component into another; the shape starts at the last.
std::string Bindings::shapeOf(const std::string& path) const {
    std::string shape;
    for (const std::string& step : split(path, '/')) {
        const bool startsAnew = shape.empty() || components_.contains(step.substr(0, step.find('.')));
        shape = startsAnew ? step : shape + '/' + stepOf(step);
    }
    return shape;
}

std::vector<std::string> Bindings::unbound() const {
    const Names called = handlersCalled();
    std::vector<std::string> names;
    for (const std::string& name : offered_) {
        if (!called.contains(name) && !used_.contains(name)) names.push_back(name);
    }
    // A list whose rows no scene was asked for: it was always empty, or its rows are never drawn.
    for (const std::string& list : lists_) {
        const std::string rows = list + "/#";
        const auto shown = used_.lower_bound(rows);
        if (shown == used_.end() || !shown->starts_with(rows)) names.push_back(rows);
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Bindings::complaints(const std::vector<Unbound>& excuses) const {
    const auto names = unbound();
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        if (std::ranges::none_of(excuses, [&](const Unbound& excuse) { return covers(excuse, name); })) {
            lines.push_back(name.ends_with("/#")
                                ? "No row was ever shown of " + name.substr(0, name.size() - 2)
                                : "No scene binds " + name);
        }
    }
    for (const Unbound& excuse : excuses) {
        const bool needed =
            std::ranges::any_of(names, [&](const auto& name) { return covers(excuse, name); });
        if (!needed) lines.push_back("Listed as unbound, but is not: " + excuse.name);
    }
    return lines;
}

} // namespace orvanta
