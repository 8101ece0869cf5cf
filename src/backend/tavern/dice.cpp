/*
 * Runs the two dice games, which differ only in the choices they accept and in when a bet wins. A
 * roll reads and checks the bet, takes the stake, draws the face and pays any prize, in that
 * order.
 */
#include "backend/tavern/dice.h"

#include "backend/tavern/rankings.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "tavern/rules.h"
#include "tavern/tavern_functions.h"

namespace orvanta {
namespace {

/// The argument is "choice;stake".
DiceBet readBet(Call& call, int game) {
    const auto pieces = split(call.argument(remote::diceBet), ';');
    require(pieces.size() == 2, "A bet is a choice and a stake.", Refusal::BadRequest);
    // "2;10" stakes ten gold on choice 2. A stake that is not a number becomes 0, which is refused
    // below.
    const DiceBet bet{game, parseInt(pieces[0]).value_or(-1), parseInt(pieces[1]).value_or(0)};

    const bool canWin = game == DiceRules::ODD_EVEN
                            ? bet.choice == DiceRules::ODD || bet.choice == DiceRules::EVEN
                            : bet.choice >= 0 && bet.choice <= DiceRules::highestFace;
    require(canWin, "The die cannot show that.", Refusal::BadRequest);
    require(bet.stake > 0, "A stake is at least one gold.", Refusal::BadRequest);
    return bet;
}

int rollDice(Call& call, int game) {
    const DiceBet bet = readBet(call, game);
    // The stake is taken before the face is drawn, and is not returned separately: a winner
    // receives bet.prize() and nothing more.
    takeStake(call, bet.stake, diceStakeReason);
    const int face = call.random().between(0, DiceRules::highestFace);
    if (bet.winsOn(face)) call.pay(hundredths(bet.prize()), "dice prize");
    return face;
}

} // namespace

void addDice(Rulebook& rulebook) {
    rulebook.add<remote::RollDice_OddEven>([](Call& call) { return rollDice(call, DiceRules::ODD_EVEN); });
    rulebook.add<remote::RollDice_ExactNumber>(
        [](Call& call) { return rollDice(call, DiceRules::EXACT_NUMBER); });
}

} // namespace orvanta
