#pragma once

#include "engine/component.h"
#include "session/snapshot_records.h"

namespace orvanta {

std::string researchPicture(int id);

/// What the panels over the research tree share: the picture, name and description of one research.
class ResearchPanel : public Component {
public:
    using Component::Component;

    Image mainImage{this, "mainImage"};
    Label Maindescription{this, "Maindescription"};
    Label description{this, "description"};

protected:
    /// Returns the record that it drew, or null when there is none of that id.
    const ResearchData* drawResearch(int id);
};

} // namespace orvanta
