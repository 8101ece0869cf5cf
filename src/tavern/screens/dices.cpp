/*
 * Runs the dice table, from choosing a game to showing a win. StartSpin checks the bet and sends
 * it through RollDice, then sets isSpinning. The next update() takes that flag and starts
 * animate(), which shows random faces, then the rolled one, and opens the win panel if the bet
 * won. The flags rolling_, isSpinning and tumbling_ cover these stages in turn, and rollUnderWay()
 * joins them to keep a second roll out.
 */
#include "tavern/screens/dices.h"

#include "engine/random.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"
#include "tavern/screens/select_type_dice.h"
#include "tavern/tavern_functions.h"

namespace orvanta {
namespace {

constexpr Duration timePerFace = 300ms;
constexpr Duration pauseBeforeWin = 100ms;

// Gives each server function the same plain signature, so that rollCalls can hold both as function
// pointers.
template <ServerFunction F>
Task<int> roll(Functions& functions, std::string bet) {
    return functions.call<F>(std::move(bet));
}

struct RollCall {
    Task<int> (*roll)(Functions& functions, std::string bet);
    const char* logLabel;
};

/// By `DiceRules::Game`.
constexpr std::array<RollCall, 2> rollCalls{
    {{roll<remote::RollDice_OddEven>, "Roll Dice OddEven: "},
     {roll<remote::RollDice_ExactNumber>, "Roll Dice Exact Number: "}}};

/// A number too long for an int counts as the largest; no value for an empty field, or any other text.
std::optional<int> numberIn(const Input& field) {
    const std::optional<double> number = parseDouble(field.text());
    return number ? std::optional{saturate(*number)} : std::nullopt;
}

} // namespace

Dices::Dices(Node& parent) : Component(parent, "Dices") {
    expose("selectTypeOfGame", &Dices::selectTypeOfGame);
    expose("closeTypeOfGame", &Dices::closeTypeOfGame);
    expose("closeDicesMenu", &Dices::closeDicesMenu);
    expose("selectOdd", &Dices::selectOdd);
    expose("selectEvent", &Dices::selectEvent);
    expose("closeRewardsMenu", &Dices::closeRewardsMenu);
    rollButton.onClick = [this] { run(StartSpin()); };
    inputBet.setPrompt("Put your bet");
    inputNumber.setPrompt("Select a number");
}

void Dices::selectTypeOfGame(int type) {
    // Any value other than EXACT_NUMBER becomes ODD_EVEN, which keeps the later index into
    // rollCalls within its two entries.
    typeOfGame = type == EXACT_NUMBER ? EXACT_NUMBER : ODD_EVEN;
    closeTypeOfGame();
    diceMenu.show();
}

void Dices::closeTypeOfGame() {
    get<SelectTypeDice>().hide();
}

void Dices::closeDicesMenu() {
    get<SelectTypeDice>().show();
    diceMenu.hide();
    // numberSelected holds a parity in one game and a face in the other, so a choice must not
    // carry over. A 2 left from the exact number would read as EVEN.
    numberSelected = NONE;
}

void Dices::update() {
    if (diceMenu.active()) {
        readFields();
        drawTable();
    }
    rewardsMenu.setActive(winReward);
    quantityRewards.setText(formatNumber(winQuantity));
    // The exchange lowers the flag as it reads it, so one result starts one animation, however
    // many updates follow.
    if (std::exchange(isSpinning, false)) run(animate(sentBet_, finalNumber));
}

void Dices::readFields() {
    if (typeOfGame == EXACT_NUMBER) numberSelected = numberIn(inputNumber).value_or(NO_NUMBER);
    quantityBet = numberIn(inputBet).value_or(quantityBet);
}

void Dices::drawTable() {
    const bool exact = typeOfGame == EXACT_NUMBER;
    selectButtons.setActive(!exact);
    selectInputText.setActive(exact);
    oddButton.setActive(numberSelected != ODD);
    evenButton.setActive(numberSelected != EVEN);
    stakeText.setNumber(quantityBet);
    prizeText.setNumber(currentBet().prize());
    goldText.setText(get<Resources>().goldText());

    // An empty number field passes here, so the player is not told off before typing; objection()
    // turns it down on the press. A typed 7 or -1 is refused at once.
    const bool possible =
        numberSelected == NO_NUMBER || (numberSelected >= 0 && numberSelected <= highestFace);
    rollButton.setRefusal(possible ? "" : "The die shows 0 to 6");
    // As the wheel's Spin: a second roll while the die tumbles would be played but never shown.
    if (rollUnderWay()) rollButton.setEnabled(false);
}

bool Dices::rollUnderWay() const {
    return rolling_ || isSpinning || tumbling_;
}

std::string_view Dices::objection() const {
    if (quantityBet <= 0) return "Select a bet";
    if (!get<Resources>().canAfford(quantityBet)) return "Not enough gold";
    // The two games need different markers for "nothing chosen", because NONE is 0 and 0 is a face
    // that can be bet on in the exact game.
    if (numberSelected == (typeOfGame == ODD_EVEN ? NONE : NO_NUMBER)) return "Select Odd/Even button";
    return {};
}

Task<> Dices::StartSpin() {
    if (rollUnderWay()) co_return;
    // Reads the fields again, so that the check and the bet use what is typed at the moment of the
    // press, not at the last update.
    readFields();
    if (const std::string_view message = objection(); !message.empty()) {
        get<ErrorMenu>().open("Dices", message);
        co_return;
    }
    const RaisedFlag underWay{rolling_};
    // The bet is passed by value, so edits to the fields during the wait do not alter the bet
    // being played.
    co_await RollDice(currentBet());
    // Set while rolling_ is still raised, which leaves no gap in rollUnderWay(). If RollDice
    // throws, this is not reached and nothing is animated.
    isSpinning = true;
}

Task<> Dices::RollDice(DiceBet bet) {
    auto& resources = get<Resources>();
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const RaisedFlag overlay{resources.loadingFlag};

    const auto [rollWith, logLabel] = rollCalls.at(bet.game);
    // The text is the choice, then the stake: 50 gold on odd is sent as "1;50", and 100 gold on
    // the number 5 as "5;100".
    finalNumber = co_await rollWith(get<Functions>(), fmt::format("{};{}", bet.choice, bet.stake));
    log().debug("{}{}", logLabel, finalNumber);
    // Kept beside finalNumber, because by the time of the animation the fields may describe
    // another bet.
    sentBet_ = bet;
    co_await resources.getPlayerBalance();
    co_await resources.updateResources();
}

Task<> Dices::animate(DiceBet bet, int face) {
    const RaisedFlag tumbling{tumbling_};
    // Ten faces of 300 ms and the pause of 100 ms put the win panel about 3.1 seconds after the
    // start.
    for (int change = 0; change < changeTimesNumber; ++change) {
        diceNumber.setNumber(get<Random>().between(0, highestFace));
        co_await delay(timePerFace);
    }
    diceNumber.setNumber(face);
    co_await delay(pauseBeforeWin);
    // The win is judged from the bet that was sent. For a stake of 50, a won parity shows 100 and
    // a won exact number 250.
    if (!bet.winsOn(face)) co_return;
    winQuantity = static_cast<float>(bet.prize());
    winReward = true;
}

} // namespace orvanta
