#pragma once

#include "engine/component.h"

namespace orvanta {

/// Screens do not show or hide each other. They leave a request here, which `menuManagement` serves.
/// The scene's buttons call one handler for each menu, by the names in the table in menu_active.cpp.
class MenuActive : public Component {
public:
    explicit MenuActive(Node& parent);

    void open(int menuId);
    void Close();
    void TestHeroe() { resetHeroe = true; }
    void tutorialBrowser();

    /// The menu that is open or requested (`MenuId`); 0 is the town.
    int MenuSelected = 0;
    bool FlagOpened = false;
    bool FlagClosed = false;
    /// The last request was to open a menu, not to close one.
    bool MenuOpened = false;
    bool resetHeroe = false;

private:
    void browseInventory();
    void openDailyQuest(int questId);
};

} // namespace orvanta
