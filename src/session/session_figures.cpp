// The figures of players' profiles and new towns, for the protocol's document, from the constants and rules
// beside this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "city/card_rules.h"
#include "collection/inventory_rules.h"
#include "economy/rules.h"
#include "session/profile_rules.h"
#include "session/records.h"
#include "session/session_functions.h"

namespace orvanta::figures {
namespace {

// Writes the document's section on new players, tokens and weeks as Markdown. Figures with a
// placeholder follow their constants; whatever is spelled out in the text, such as 100 hundredths
// to one gold or the week's start on Monday, has to be edited by hand when the rule changes.
std::string playerRules() {
    // Default-constructed, so its fields hold what a profile starts with.
    const ProfileConfigData first;
    // The arguments fill the placeholders by position. A new sentence in the middle needs its
    // arguments at the same place in the list: two integers in the wrong order still compile, and
    // the document then prints each in the other's sentence.
    return fmt::format(
        "#### A new player, tokens and weeks\n\n"
        "- A new player's profile (`ProfileConfigData`) has `Avatar` {} and `Color` {}: no avatar, and the "
        "name "
        "shown uncoloured; `Name` is empty, and the game shows the account or the guest's player name. "
        "Avatars "
        "are 1 to {}, colours 1 to {} (`avatarCount`, `nameColorCount`).\n"
        "- The free hero, `{}` with `ID` \"{}\", is `{}` (`freeHeroRarity`); it belongs to no civilisation.\n"
        "- The local back end starts a town with {} gold and {} each of iron, wood and food.\n"
        "- Each OZMAR deposited becomes one gold, 100 hundredths of `Balance`; a withdrawal charges one gold "
        "an "
        "OZMAR, at most {}, and the wallet receives it less {} % (`WithdrawalRules`); the next is possible "
        "after "
        "{} at the local back end (`withdrawalCoolDown`).\n"
        "- The lottery's weeks, and the militia offer's `CurrentWeek`, begin on Monday at 00:00 UTC "
        "(`isoWeek`); "
        "the wall's begin at its attack, above.\n"
        "- The town's level bar is `CurrentHonor` / `TotalHonor`. The profile's level bar runs from the "
        "honour "
        "that left the level before behind to the honour that leaves this one behind (`honorToPass` of "
        "levels "
        "n − 2 and n − 1, from 0), and stands at `TotalHonor`.\n"
        "- A bonus card is due at every {} player levels at the local back end (`levelsPerCard`), {} cards "
        "in an "
        "offer, {} rerolls (`cardRerolls`), {} slots (`cardSlotCount`); a "
        "card adds {} % to its first two kinds and takes it from the third (`cardBonus`).\n",
        first.Avatar, first.Color, avatarCount, nameColorCount, freeHero.name, freeHeroId, freeHeroRarity,
        balance::session::startingGold, balance::session::startingResources, WithdrawalRules::maxTokens,
        WithdrawalRules::feePercent, hoursOf(balance::economy::withdrawalCoolDown),
        balance::city::levelsPerCard, cardsInOffer, cardRerolls, cardSlotCount, cardBonus);
}

} // namespace

Figures sessionFigures() {
    Figures figures;
    {
        using namespace remote;
        // Each row takes the function's own `name`, so a renamed function keeps its price.
        // `priceRuns` gets the range of ids and the price function, because an avatar's price
        // depends on its id; the other prices are flat. The last row adds two constants: with both
        // at 1000, as the summaries of ChangeName and ChangeColor state, it reads 2000.
        figures.prices = {
            {ChangeAvatar::name, priceRuns(1, avatarCount, avatarPrice, "avatars"), "`avatarPrice`"},
            {ChangeColor::name, fmt::format("{}", colorChangePrice), "`colorChangePrice`"},
            {ChangeName::name, fmt::format("{}", nameChangePrice), "`nameChangePrice`"},
            {ChangeNameColor::name, fmt::format("{}", nameChangePrice + colorChangePrice),
             "both of the above"},
        };
    }
    figures.sections = {playerRules()};
    // Turns a figure of whatever formattable type into the text that a row of limits holds.
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    figures.limits = {
        {"Longest profile name, in characters", text(longestProfileName), "`longestProfileName`"},
    };
    return figures;
}

} // namespace orvanta::figures
