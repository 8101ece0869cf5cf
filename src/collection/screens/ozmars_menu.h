#pragma once

#include "collection/ozmar_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The six Ozmar slots, with what each gives, and the civilisation sets that they make.
class OzmarsMenu : public Component {
public:
    struct Slot : Panel {
        using Panel::Panel;
        Panel blockedSlot{this, "blockedSlot"};
        Panel addOzmar{this, "addOzmar", hidden};
        Panel imageObject{this, "imageObject", hidden};
        Image imagesOzmars{this, "imagesOzmars"};
        Label kind{this, "kind"};
        Label rarity{this, "rarity"};
        Label BonusOzmarsText{this, "BonusOzmarsText"};
        Label BonusGoldOzmarsText{this, "BonusGoldOzmarsText"};
        Label LevelText{this, "LevelText"};
    };

    explicit OzmarsMenu(Node& parent);

    void selectOzmar(int selectSlot);
    Task<> removeOzmar(int selectSlot);

    /// The slot that the picker fills.
    int slotOzmarsSelected = 0;

    List<Slot> ozmarSlots{this, "ozmarSlots", ozmarSlotCount};
    List<Label> civilizationBonusText{this, "civilizationBonusText", ozmarSlotCount / ozmarSetSize};

private:
    void update() override;
    void drawSlot(int position);
    void drawSets();
};

} // namespace orvanta
