#pragma once

#include "missions/screens/army_screen.h"
#include "missions/screens/reward_labels.h"

namespace orvanta {

/// What the launch screens of missions and daily quests add to the army: the foe, what beating it brings,
/// and the launch with its checks. LaunchSheet.qml shows it.
class LaunchScreen : public ArmyScreen {
public:
    LaunchScreen(Node& parent, std::string name, ArmyPurpose purpose, int menuId);

    /// Closes the screen and launches, or says what is missing. Either way the choice is gone afterwards,
    /// unless the call fails.
    Task<> startButton();

    Image monsterImg{this, "monsterImg"};
    Label Name_Text{this, "Name_Text"};
    Label Dificult_Text{this, "Dificult_Text"};
    Label Duration_Text{this, "Duration_Text"};
    RewardLabels rewards{this, "rewards"};

protected:
    struct Foe {
        std::string picture;
        std::string name;
        int difficulty = 0;
        /// Before the duration bonus.
        int baseSeconds = 0;
    };

    void drawFoe(const Foe& foe);
    /// Forgets troops and hero, apart from the hero's level.
    void clearChoice();

    /// Runs once a hero and troops are chosen.
    virtual Task<> launch() = 0;

private:
    int menuId_;
};

} // namespace orvanta
