/*
 * Puts the session's components into the scene, handing most of them the layout or the part of it
 * that they work on. addSession() is the way in: it adds the helpers without a view first, then
 * the handlers on the layout and the title view, then the parts of the game view, and last the
 * panels that are given the whole layout. The two local functions group the profile screen and the
 * small panels, and run in the middle of that order.
 */
#include "session/bonus.h"
#include "session/clock_step_notice.h"
#include "session/cloud_api.h"
#include "session/controller.h"
#include "session/load_data.h"
#include "session/login_management.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/menu_management.h"
#include "session/player.h"
#include "session/remote_config.h"
#include "session/resources.h"
#include "session/screens/active_powers.h"
#include "session/screens/badge_pages.h"
#include "session/screens/change_avatar.h"
#include "session/screens/change_name.h"
#include "session/screens/collection_profile.h"
#include "session/screens/dropdown.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/screens/general_city.h"
#include "session/screens/main_menu_handler.h"
#include "session/screens/new_level.h"
#include "session/screens/news.h"
#include "session/screens/profile.h"
#include "session/screens/profile_slider.h"
#include "session/screens/session_pop_up.h"
#include "session/screens/settings_menu.h"
#include "session/screens/slider_exp.h"
#include "session/screens/web_panel.h"
#include "session/setting.h"
#include "session/subsystems.h"
#include "session/utility.h"

namespace orvanta {
namespace {

void addProfile(Scene& scene, Layout& layout) {
    scene.add<ProfileSlider>(layout.gameView);
    // The parts below are built on panels that the profile owns, so it has to be added before
    // them.
    auto& profile = scene.add<Profile>(layout.menu(MenuId::MENU_PROFILE));
    scene.add<SliderExp>(profile.levelBar);
    scene.add<ChangeAvatar>(profile.avatarPanel);
    scene.add<ChangeName>(profile.namePanel);
    scene.add<GeneralCity>(profile.generalPanel);
    scene.add<ActivePowers>(profile.powersPanel);
    scene.add<CollectionProfile>(profile.collectionPanel);
    // The three collections share one panel, unlike the parts above, which have one each.
    scene.add<TrophiesCollection>(profile.badgesPanel);
    scene.add<SeasonalCollection>(profile.badgesPanel);
    scene.add<TavernCollection>(profile.badgesPanel);
}

void addSmallPanels(Scene& scene, Layout& layout) {
    // The title screen shows the settings too, so these two are not on the menu's panel.
    scene.add<Setting>(layout);
    scene.add<SettingsMenu>(layout);
    // The returned panel takes no component here, because SettingsMenu is on the layout itself.
    layout.menu(MenuId::MENU_SETTINGS);

    scene.add<News>(layout.menu(MenuId::MENU_NEWS));
    scene.add<Dropdown>(layout.gameView);
    scene.add<NewLevel>(layout.gameView);
}

} // namespace

void addSession(Scene& scene, Layout& layout) {
    // These two get no part of the layout, so they are tied to no view.
    scene.add<Utility>();
    scene.add<Bonus>();

    // A component that looks up another one while it is being built needs that one added earlier,
    // so a new entry belongs below whatever its constructor uses.
    scene.add<ErrorHandler>(layout);
    scene.add<CloudApi>(layout);
    scene.add<RemoteConfig>(layout);
    scene.add<Controller>(layout);
    scene.add<LoginManagement>(layout);
    scene.add<LoadData>(layout);
    scene.add<MainMenuHandler>(layout.titleView);

    scene.add<Resources>(layout.MainClasses);
    scene.add<Player>(layout.MainClasses);
    scene.add<MenuActive>(layout.MainClasses);
    scene.add<menuManagement>(layout.gameView);
    scene.add<ClockStepNotice>(layout.gameView);
    addProfile(scene, layout);
    addSmallPanels(scene, layout);

    // Given the whole layout rather than one view, so they are bound to neither the title view nor
    // the game view.
    scene.add<WebPanel>(layout);
    scene.add<ErrorMenu>(layout);
    scene.add<SessionPopUp>(layout);
}

} // namespace orvanta
