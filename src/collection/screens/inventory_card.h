#pragma once

#include "collection/inventory_records.h"
#include "collection/inventory_rules.h"
#include "engine/widgets.h"

namespace orvanta {

/// An Ozmar or a hero as the picker shows it.
class InventoryCard : public Panel {
public:
    using Panel::Panel;

    void showOzmar(const OzmarsInv& ozmar, const ExperienceTable& expLevel);
    void showHero(const Heroes& hero, const ExperienceTable& expLevel);
    void showFreeHero(const FreeHeroe& hero, const ExperienceTable& expLevel);
    /// Covers the card with a countdown until `lockEnd`.
    void showLock(Instant now);

    std::string assetId;
    Instant lockEnd;

    Label title{this, "title"};
    Label id{this, "id"};
    Label rarity{this, "rarity"};
    /// The bare name of the rarity, by which the scene colours the card.
    Label frame{this, "frame"};
    /// A hero has its status here.
    Label bonus{this, "bonus"};
    Label civ{this, "civ"};
    /// A hero has its army size here.
    Label gold{this, "gold"};
    Label status{this, "status"};
    Image image{this, "image"};
    Slider slider{this, "slider"};
    Label level{this, "level"};
    Label exp{this, "exp"};
    /// Hidden when the card is only for looking at.
    Button button{this, "button", hidden};
    Button blocked{this, "blocked", hidden};

private:
    void showIdentity(std::string_view kindName, const std::string& assetID, std::string_view rarityName);
    void showLevel(const std::string& levelText, const std::string& experience, const ExperienceTable& table);
    void showExperience(const std::string& experience, int from, int to);
};

} // namespace orvanta
