/*
 * Builds the buttons for the outside links from one table, once, in the constructor. A button and
 * the handler exposed under the link's name share one callback, which passes the caption and the
 * address to `ErrorMenu`. A new link needs only a row in the table and a field in `Settings`.
 */
#include "session/screens/settings_menu.h"

#include "engine/device.h"
#include "services/settings.h"
#include "session/screens/error_menu.h"

#include <array>

namespace orvanta {
namespace {

struct Link {
    const char* handler;
    // A pointer to member: the row says which field to read, and the constructor reads it from the
    // `Settings` in use.
    std::string Settings::* address;
    std::string_view caption;
    std::string_view picture;
};

constexpr auto outsideLinks = std::to_array<Link>({
    {"openTutorial", &Settings::gameGuideLink, "Game guide", "ui/help"},
    {"openWhitepaper", &Settings::whitepaperLink, "Whitepaper", "menu/research"},
    {"openTermsConditions", &Settings::termsLink, "Terms and conditions", "ui/edit"},
    {"openCreateWallet", &Settings::walletGuideLink, "Create a wallet", "ui/wallet"},
    {"openDiscord", &Settings::chatServerLink, "Discord", "resource/population"},
    {"openTwitter", &Settings::socialAccountLink, "Follow us on X", "menu/news"},
});

} // namespace

SettingsMenu::SettingsMenu(Node& parent) : Component(parent, "SettingsMenu") {
    for (const Link& link : outsideLinks) {
        const std::string& address = get<Settings>().*link.address;
        Button& button = links.add();
        button.setText(link.caption);
        button.setPicture(link.picture);
        button.setActive(!address.empty());
        // Capturing `address` by value copies the string, although it is a reference here, so the
        // callback keeps the address it was built with.
        button.onClick = [this, address, caption = link.caption] {
            get<ErrorMenu>().openPage(caption, address);
        };
        expose(link.handler, button.onClick);
    }
}

} // namespace orvanta
