#pragma once

#include "collection/item_records.h"
#include "collection/screens/item_face.h"
#include "engine/component.h"

namespace orvanta {

/// Lists the off-chain items and uses them. In its second mode it marks experience items for a blend.
class Consumibles : public Component {
public:
    enum Tab : int { RESOURCES, CHESTS, TOKENS, POWERS, EXP, TAB_COUNT, NO_TAB = 99 };
    enum Mode : int { NORMAL, BLEND_EXP };

    struct Item : ItemFace {
        using ItemFace::ItemFace;

        Button button{this, "button"};
        Panel coverSelected{this, "coverSelected", hidden};
    };

    explicit Consumibles(Node& parent);

    void selectTypeMenu(int type);
    void close();
    /// Uses the item at a position of the open tab. Ignored while another use is under way.
    Task<> useDItem(int index);
    Task<> usePowerReplaced();
    void closeReplace() { replacePowerPanel.hide(); }

    Task<> useResources(int index);
    Task<> usePower(int index);
    Task<> useChest(int index);
    Task<> useToken(int idNft);
    /// For the picker, once it has the target. The type is an `ExperienceTarget`.
    Task<> useExp(std::string index, std::string idNft, int type);

    /// Replaces the item lists from a reply's text, and has the grid drawn again from the new positions.
    void takeItems(DInventoryData items);

    void selectExpToBlend(int index);
    void removeExpToBlend(int index);
    void selectAllBlend();
    void removeAllBlend();
    /// Does nothing: `BlendItems` asks for the confirmation.
    void confirmBlend() {}

    /// Tab and mode stay as they are when the screen closes.
    int currentInventory = RESOURCES;
    int currentMenuDifferent = NORMAL;
    /// The tab that the grid was built for.
    int lastMenuInventory = NO_TAB;
    /// The power that waits for the answer on the replace panel.
    int indexSavedPower = 0;
    /// Asks for the experience tab to be built again.
    bool usedExp = false;

    List<Panel> imageButton{this, "imageButton", TAB_COUNT};
    List<Item> items{this, "items"};
    Panel replacePowerPanel{this, "replacePowerPanel", hidden};

    Panel blendControls{this, "blendControls", hidden};
    Label totalExpSelected{this, "totalExpSelected"};
    Label totalCost{this, "totalCost"};
    Button blendButton{this, "blendButton"};

private:
    void onShown() override { lastMenuInventory = NO_TAB; }
    void update() override;
    void drawSelection();
    void buildGrid();
    void bindButton(Item& item, int index);

    Task<> useOrReplacePower(int index);
    Task<> useTokenIfNoneRuns(int index);
    void chooseExpTarget(int index);
    Task<> giveExperience(std::string index, std::string idNft, int type);
    Task<> useFromOpenTab(int index);
    /// Holds the screen for a use: until that ends, every position may be about to name another item.
    Task<> holdDuring(std::function<Task<>()> use);

    bool using_ = false;
};

} // namespace orvanta
