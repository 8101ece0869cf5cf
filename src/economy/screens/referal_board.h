#pragma once

#include "economy/rules.h"
#include "tavern/screens/score_board.h"

namespace orvanta {

/// The player's own code, the entry of a friend's, and the referred players as the season's board knows
/// them. A row is drawn once, when the list is built: its countdown does not tick.
class ReferalBoard : public ScoreBoard, public ReferralRules {
public:
    struct Row : Panel {
        using Panel::Panel;

        Image avatar{this, "avatar"};
        Label playerName{this, "playerName"};
        Label honor{this, "honor"};
        Label gold{this, "gold"};
        Label until{this, "until"};
        Label countdown{this, "countdown"};
        Button claim{this, "claim"};
    };

    explicit ReferalBoard(Node& parent);

    void ApplyReferralCode();
    Task<> ConfirmReferralCode();
    void CloseConfirm() { confirmMenu.hide(); }
    Task<> claimGold(std::string id);
    void closeButton() override;

    int countUsers() const { return rankingObj.size(); }

    Input userCode{this, "userCode"};
    Label earningTerms{this, "earningTerms"};
    Label claimTerms{this, "claimTerms"};

    Label entryNote{this, "entryNote"};
    Panel referalInputCode{this, "referalInputCode"};
    Input input{this, "input"};
    Panel applyReferalButton{this, "applyReferalButton", hidden};
    Label referalAlreadySetCode{this, "referalAlreadySetCode"};
    Panel confirmMenu{this, "confirmMenu", hidden};

    Label quantityUsers{this, "quantityUsers"};
    List<Row> rankingObj{this, "rankingObj"};

private:
    void update() override;
    Task<> loadConfig() override;
    void addRow(const Result& entry, const ReferredUser& user, const PlayerLook& look);
    void drawClaim(Row& row, int level, std::optional<Instant> lastClaim);
};

} // namespace orvanta
