/*
 * Looks up one research, draws what the panels have in common, and returns the record so that a
 * derived panel can go on without a second lookup.
 */
#include "city/screens/research_panel.h"

#include "city/research.h"

namespace orvanta {

std::string researchPicture(int id) {
    return "research/" + std::to_string(id);
}

const ResearchData* ResearchPanel::drawResearch(int id) {
    const ResearchData* research = get<Research>().research(id);
    mainImage.setPicture(research ? researchPicture(id) : "");
    Maindescription.setText(research ? research->mainDescription : "");
    description.setText(research ? research->description : "");
    return research;
}

} // namespace orvanta
