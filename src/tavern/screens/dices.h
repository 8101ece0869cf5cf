#pragma once

#include "engine/component.h"
#include "tavern/rules.h"

namespace orvanta {

/// A stake on one roll of a die: on odd or even, or on the exact number. The back end rolls and pays.
class Dices : public Component, public DiceRules {
public:
    static constexpr int NO_NUMBER = 99;
    /// Random faces shown before the result.
    static constexpr int changeTimesNumber = 10;

    explicit Dices(Node& parent);

    void selectTypeOfGame(int type);
    void closeTypeOfGame();
    void closeDicesMenu();
    void selectOdd() { numberSelected = ODD; }
    void selectEvent() { numberSelected = EVEN; }
    void closeRewardsMenu() { winReward = false; }
    Task<> StartSpin();

    int typeOfGame = ODD_EVEN;
    /// A `Parity`, or the typed number.
    int numberSelected = NONE;
    int quantityBet = 0;
    int finalNumber = 0;
    bool winReward = false;
    float winQuantity = 0;
    /// A result waits to be animated.
    bool isSpinning = false;

    Panel diceMenu{this, "diceMenu", hidden};
    Label diceNumber{this, "diceNumber"};
    Label goldText{this, "goldText"};
    Panel selectButtons{this, "selectButtons"};
    /// The chosen one of these two is hidden, which the scene draws as pressed in.
    Panel oddButton{this, "oddButton"};
    Panel evenButton{this, "evenButton"};
    Panel selectInputText{this, "selectInputText"};
    Input inputNumber{this, "inputNumber"};
    Input inputBet{this, "inputBet"};
    /// What a roll would take and could pay. An emptied field leaves the stake as it was.
    Label stakeText{this, "stakeText"};
    Label prizeText{this, "prizeText"};
    Button rollButton{this, "rollButton"};
    Panel rewardsMenu{this, "rewardsMenu", hidden};
    Label quantityRewards{this, "quantityRewards"};

private:
    void update() override;
    void readFields();
    void drawTable();
    DiceBet currentBet() const { return {typeOfGame, numberSelected, quantityBet}; }
    /// Empty when the bet can be placed.
    std::string_view objection() const;
    Task<> RollDice(DiceBet bet);
    Task<> animate(DiceBet bet, int face);
    bool rollUnderWay() const;

    bool rolling_ = false;
    /// The die is showing a roll.
    bool tumbling_ = false;
    /// The bet that `finalNumber` was rolled for.
    DiceBet sentBet_;
};

} // namespace orvanta
