#pragma once

#include "tour/areas.h"

#include <set>

namespace orvanta {

class SceneBridge;

/// Compares what the game's components offer with what the scenes use of it. Rows count by their shape, and
/// every list must have shown a row, or a binding inside its rows would never be tried.
class Bindings {
public:
    /// Notes the widgets and handlers that exist now, and the nodes that QML has asked for so far.
    void note(const Scene& scene, const SceneBridge& bridge);
    void noteUse(const std::string& target);

    /// One line for everything unbound that is not excused, and for every excuse that is not needed.
    std::vector<std::string> complaints(const std::vector<Unbound>& excuses) const;

private:
    void noteWidgets(const Node& node, const std::string& shape);
    std::string shapeOf(const std::string& path) const;
    std::vector<std::string> unbound() const;

    /// By their shape: every list, and those whose rows a scene has shown.
    std::set<std::string> lists_;
    std::set<std::string> components_;
    std::set<std::string> offered_;
    std::set<std::string> used_;
};

} // namespace orvanta
