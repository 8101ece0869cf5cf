/*
 * Checks the sound settings and the links to documentation and other pages. The sound tests change
 * sliders, the toggle or stored preferences and then compare the music with what was saved, using
 * a restart to tell the running state from the stored one. The link tests tap handlers and look at
 * what the browser was asked to open or what the error menu says.
 */
#include "session/documentation_rules.h"
#include "session/screens/settings_menu.h"
#include "session/setting.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Sound, AFirstRunPlaysAtFullVolumeAndSavesNothing) {
    TestGame game;
    EXPECT_FALSE(game.music.muted);
    EXPECT_EQ(game.music.volume, 1);
    EXPECT_EQ(game.get<Setting>().MusicSliderOut.value(), 1);
    // The defaults apply without being written, so the store stays empty until the player changes
    // something.
    EXPECT_TRUE(game.preferences.values.empty());
}

TEST(Sound, AVolumeChosenInSilenceIsHeardOnlyAfterARestart) {
    TestGame game;
    // Edited while the sound is on, so it sets the running volume too. The toggle then mutes the
    // music and the other slider takes over the 0.5.
    game.get<Setting>().MusicSliderOut.edit(0.5);
    game.tap(game.get<Setting>().SoundToggleIn);
    EXPECT_TRUE(game.music.muted);
    EXPECT_EQ(game.get<Setting>().MusicSliderIn.value(), 0.5);

    // Edited while muted, this is saved but does not reach the running music, which returns at 0.5
    // with the next tap.
    game.get<Setting>().MusicSliderIn.edit(0.25);
    game.tap(game.get<Setting>().SoundToggleIn);
    EXPECT_FALSE(game.music.muted);
    EXPECT_EQ(game.music.volume, 0.5);

    game.tap(game.get<Setting>().SoundToggleIn);
    // The restart reads the preferences again, and only now does the 0.25 take effect, still
    // muted.
    game.restart();
    EXPECT_TRUE(game.music.muted);
    EXPECT_EQ(game.music.volume, 0.25);
}

TEST(Sound, OddPreferencesAreReadSafely) {
    TestGame game;
    // Neither value is one the game writes itself: "2" is taken as sound off, and 70 lies outside
    // 0 to 1, so the full volume is used.
    game.preferences.values = {{"IsSoundEnabled", "2"}, {"MusicVolume", "70"}};
    game.restart();
    EXPECT_TRUE(game.music.muted);
    EXPECT_EQ(game.music.volume, 1);
    // Saving writes both entries, so the odd "2" is replaced by "0" as well. The volume is stored
    // as 0.35 and not with the extra digits of its float.
    game.get<Setting>().SetMusicVolume(0.35F);
    EXPECT_EQ(game.preferences.values,
              (std::map<std::string, std::string>{{"IsSoundEnabled", "0"}, {"MusicVolume", "0.35"}}));
}

TEST(Sound, ASaveThatFailsOpensTheErrorPanel) {
    TestGame game;
    game.preferences.failure = "Cannot save preferences.json: No space left on device.";
    game.tap(game.get<Setting>().SoundToggleIn);
    EXPECT_THAT(game.errorPanel(), HasSubstr("No space left on device"));
    // The failed save leaves nothing behind in the store.
    EXPECT_TRUE(game.preferences.values.empty());
}

TEST(Links, ByDefaultOnlyThoseThatTheBackEndServesAreOffered) {
    TestGame game;
    for (Button& link : game.get<SettingsMenu>().links) {
        if (link.active()) game.tap(link);
    }
    // This page is added by hand because it is not reached through the links tapped above. It
    // makes the fourth address.
    game.browser.opened.push_back(game.settings.documentationAddress +
                                  std::string(DocumentationPage::powerUps));

    const std::vector<std::string> titles{"Game guide", "Whitepaper", "Terms and conditions",
                                          "Building power-ups"};
    // Must stop on a mismatch, since the loop below uses the same index in both lists.
    ASSERT_EQ(game.browser.opened.size(), titles.size());
    for (std::size_t page = 0; page < titles.size(); ++page) {
        // Asks the back end for each opened address, so a link passes only if a page with the
        // right heading is really served.
        EXPECT_THAT(game.network.forward({"GET", game.browser.opened[page]}).body,
                    HasSubstr("<h1>" + titles[page]));
    }
}

TEST(Links, APageThatNoBrowserOpensIsNamedWithItsAddress) {
    TestGame game;
    game.signInAsGuest();
    game.browser.installed = false;
    struct Page {
        const char* component;
        const char* handler;
        std::string title;
        std::string address;
    };
    for (const auto& [component, handler, title, address] :
         {Page{"SettingsMenu", "openTutorial", "Game guide", game.settings.gameGuideLink},
          Page{"MenuActive", "tutorialBrowser", "Whitepaper", game.settings.whitepaperLink}}) {
        game.tap(component, handler);
        EXPECT_EQ(game.errorMenu(),
                  title + ": No web browser could open this page. Its address is " + address);
        // Closed so that the second message is not read from a menu still open for the first.
        game.tap("ErrorMenu", "close");
    }
}

TEST(Links, EachHandlerOpensItsOwnSettingIfThatIsAWebAddress) {
    TestGame game;
    game.settings.walletGuideLink = "https://a.example";
    game.settings.chatServerLink = "https://b.example";
    game.settings.socialAccountLink = "http://c.example";
    game.settings.termsLink = "file:///etc/passwd";
    // The addresses are changed after the game was built, so it is restarted to take them up.
    game.restart();
    for (const char* handler : {"openCreateWallet", "openDiscord", "openTwitter", "openTermsConditions"}) {
        game.tap("SettingsMenu", handler);
    }
    // Four handlers are tapped but three pages open, in the order of the taps: http and https both
    // count as web addresses, a file address does not.
    EXPECT_THAT(game.browser.opened,
                ElementsAre("https://a.example", "https://b.example", "http://c.example"));
}

} // namespace

} // namespace orvanta
