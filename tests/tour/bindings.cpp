#include "tour/bindings.h"

#include "engine/component.h"
#include "engine/text.h"
#include "shell/scene_bridge.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace orvanta {
namespace {

/// When false, only the components that some scene names are checked.
constexpr bool checkEveryComponent = false;

QString sceneSources() {
    QString sources;
    for (QDirIterator files(":/scenes", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) sources += file.readAll();
    }
    return sources;
}

std::set<std::string> namesAfter(const QString& sources, const QString& pattern) {
    std::set<std::string> names;
    for (const auto& match : QRegularExpression(pattern + R"re("(\w+)")re").globalMatch(sources)) {
        names.insert(match.captured(1).toStdString());
    }
    return names;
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
    const QString sources = sceneSources();
    const auto views = namesAfter(sources, R"((?:\bview\(|\bname: ))");
    const auto handlers = namesAfter(sources, R"((?:\bcall\(|\bopens: ))");

    std::vector<std::string> names;
    for (const std::string& name : offered_) {
        const auto end = name.find_first_of("./");
        const bool isChecked = checkEveryComponent || views.contains(name.substr(0, end));
        const bool isCalled = end != name.npos && name[end] == '.' && handlers.contains(name.substr(end + 1));
        if (isChecked && !isCalled && !used_.contains(name)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> Bindings::complaints(const std::vector<Unbound>& excuses) const {
    const auto names = unbound();
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        if (std::ranges::none_of(excuses, [&](const Unbound& excuse) { return covers(excuse, name); })) {
            lines.push_back("No scene binds " + name);
        }
    }
    for (const Unbound& excuse : excuses) {
        const bool needed =
            std::ranges::any_of(names, [&](const auto& name) { return covers(excuse, name); });
        if (checkEveryComponent && !needed) lines.push_back("Listed as unbound, but is not: " + excuse.name);
    }
    return lines;
}

} // namespace orvanta
