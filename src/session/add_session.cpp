#include "session/bonus.h"
#include "session/cloud_api.h"
#include "session/controller.h"
#include "session/load_data.h"
#include "session/login_management.h"
#include "session/menu_active.h"
#include "session/menu_management.h"
#include "session/player.h"
#include "session/remote_config.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/screens/main_menu_handler.h"
#include "session/screens/session_pop_up.h"
#include "session/screens/web_panel.h"
#include "session/subsystems.h"
#include "session/utility.h"

namespace orvanta {

void addSession(Scene& scene, Layout& layout) {
    scene.add<Utility>();
    scene.add<Bonus>();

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

    scene.add<WebPanel>(layout);
    scene.add<ErrorMenu>(layout);
    scene.add<SessionPopUp>(layout);
}

} // namespace orvanta
