/*
 * Lists the friends a player has referred, with the gold each has earned them, and takes the code
 * of whoever invited the player. loadConfig joins the scores from ScoreBoard with the referral
 * records by player id and makes a row for each match. The update method opens or closes the code
 * entry. Entering a code goes through ApplyReferralCode, which asks, and ConfirmReferralCode,
 * which sends.
 */
#include "economy/screens/referal_board.h"

#include "economy/referral_program.h"
#include "engine/text.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

#include <ranges>

namespace orvanta {
namespace {

constexpr BoardSource seasonBoard{.totalPage = 500, .entersSeason = false};
constexpr std::string_view codePrompt = "Enter Referral Code\u200B";
constexpr std::string_view messageHeader = "Referral Code";
constexpr std::string_view honorColor = "BC8252";

/// Of several entries with that id, the last.
const ReferredUser* findReferred(const ReferralProgram& program, std::string_view playerId) {
    if (!program.referred_users) return nullptr;
    auto latestFirst = *program.referred_users | std::views::reverse;
    const auto found = std::ranges::find(latestFirst, playerId, &ReferredUser::User_ID);
    // The view is local, but the pointer leads to an entry of the program's own list, so it holds
    // until that list changes.
    return found == latestFirst.end() ? nullptr : &*found;
}

std::string describeEntry(bool open, bool codeEntered) {
    // An entered code decides first, whether or not the period is still open.
    if (codeEntered) return "You were invited with this code.";
    const auto days = ReferralRules::entryPeriod.count();
    return open ? fmt::format("Were you invited? Enter their code in your first {} days.", days)
                : fmt::format("The {} days for entering a code are over.", days);
}

} // namespace

ReferalBoard::ReferalBoard(Node& parent) : ScoreBoard(parent, "ReferalBoard", seasonBoard) {
    expose("ApplyReferralCode", &ReferalBoard::ApplyReferralCode);
    expose("ConfirmReferralCode", &ReferalBoard::ConfirmReferralCode);
    expose("CloseConfirm", &ReferalBoard::CloseConfirm);
    expose("closeConfirmButton", &ReferalBoard::CloseConfirm);
    input.setPrompt(codePrompt);
    earningTerms.setText(fmt::format(
        "A friend who enters it earns you gold for {} days, as they spend theirs.", earningPeriod.count()));
    claimTerms.setText(fmt::format("Claim it every {} days, once they have reached level {}.",
                                   claimWait.count(), claimLevel));
}

void ReferalBoard::update() {
    ScoreBoard::update();
    const auto& program = get<ReferralProgram>();
    userCode.setText(program.userReferralCode);

    const bool entryOpen = program.lacksCodeWithin(entryPeriod);
    referalInputCode.setActive(entryOpen);
    // The field's text can be the prompt itself, which must not count as a code.
    applyReferalButton.setActive(entryOpen && !input.text().empty() && input.text() != codePrompt);
    referalAlreadySetCode.setText(entryOpen ? "" : program.userReferralSetCode);
    entryNote.setText(describeEntry(entryOpen, program.isReferralSet));
    quantityUsers.setText(fmt::format("Referred Users: {} / {}", countUsers(), maxReferred));
}

Task<> ReferalBoard::loadConfig() {
    co_await get<ReferralProgram>().GetUsersReferred();
    const std::vector<ProfileConfigData> profiles = co_await get<Player>().GetAllConfig();

    // Cleared only after both awaits, so that clearing and refilling run without a pause. Cleared
    // earlier, two overlapping loads could both add their rows to one list.
    rankingObj.clear();
    for (const Result& entry : scoreData.results) {
        const ReferredUser* user = findReferred(get<ReferralProgram>(), entry.playerId);
        // A result is passed over if its player was not referred, if the score is 0 or less, or
        // once the number of users has reached the maximum.
        if (!user || entry.score <= 0 || countUsers() == maxReferred) continue;
        log().info("scoreData.results[i].playerId: {}", entry.playerId);
        addRow(entry, *user, lookOf(entry.playerId, accountName(entry.playerName), profiles));
    }
}

void ReferalBoard::addRow(const Result& entry, const ReferredUser& user, const PlayerLook& look) {
    Row& row = rankingObj.add();
    const int level = referredLevel(entry.score);
    row.avatar.setPicture(look.avatar);
    row.playerName.setTypedText(look.name, look.color);
    row.honor.setText(fmt::format("Lvl {} {}", level, colored(honorColor, " " + formatNumber(entry.score))));
    row.gold.setText("Gold: " + user.Gold_Ref);
    if (const std::optional<Instant> since = parseIso(user.Date_Ref)) {
        // The local offset is added for display only: with an offset of 2 hours, an end at 23:00
        // reads 01:00 on the next day. drawClaim compares moments without it.
        const Instant localEnd = *since + earningPeriod + scene().clock().localOffset();
        row.until.setText("Until: " + formatDate(localEnd, dateAndTimePattern));
    }
    drawClaim(row, level, parseIso(user.LastClaimDate));
    // Copies the id, since the row outlives this call and the entry is only borrowed.
    row.claim.onClick = [this, id = entry.playerId] { run(claimGold(id)); };
}

void ReferalBoard::drawClaim(Row& row, int level, std::optional<Instant> lastClaim) {
    // Without a readable date of the last claim the row cannot be claimed, and the countdown is
    // shown without a new text.
    const bool claimable = lastClaim && referralClaimable(level, *lastClaim, now());
    row.claim.setActive(claimable);
    row.countdown.setActive(!claimable);
    if (claimable || !lastClaim) return;
    const Instant due = *lastClaim + claimWait;
    // A due date in the past on a row that is not claimable means that the wait is over and the
    // level is what is lacking, so the text names the level. Otherwise it gives the time left.
    row.countdown.setText(due < now() ? fmt::format("At level {}", claimLevel)
                                      : convertToHHMMSS(secondsBetween(now(), due)));
}

void ReferalBoard::ApplyReferralCode() {
    // Spaces around the code and its case are ignored, so " ab12 " is still recognised as the
    // player's own AB12.
    if (equalsIgnoringCase(trim(input.text()), get<ReferralProgram>().userReferralCode)) {
        return get<ErrorMenu>().open(messageHeader,
                                     "The referral code can't be the same than your referral code");
    }
    confirmMenu.show();
}

Task<> ReferalBoard::ConfirmReferralCode() {
    try {
        co_await get<ReferralProgram>().AddReferralCode(input.text());
    } catch (const FunctionError& refusal) {
        // Only the back end can tell a mistyped code from a real one.
        get<ErrorMenu>().open(messageHeader, refusal.what());
    }
    // Stands after the try block so that a refusal closes the question just as a success does.
    confirmMenu.hide();
}

// The id is taken by value because a reload during the awaits clears the rows, and with them the
// handler that held it.
Task<> ReferalBoard::claimGold(std::string id) {
    log().info("id: {}", id);
    // Without a session the claim is not sent and the board stays open.
    if (!co_await get<Resources>().holdsSession()) co_return;
    co_await get<ReferralProgram>().ClaimGoldReferred(id);
    closeButton();
}

void ReferalBoard::closeButton() {
    ScoreBoard::closeButton();
    // The rows go with the closing, so the next opening does not start with old claims.
    rankingObj.clear();
}

} // namespace orvanta
