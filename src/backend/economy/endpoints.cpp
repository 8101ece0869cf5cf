/*
 * Registers the endpoints of the economy on one rulebook, by handing it to each area's own add
 * function in turn; the handlers stay with their areas.
 */
#include "backend/economy/adverts.h"
#include "backend/economy/deposits.h"
#include "backend/economy/lottery.h"
#include "backend/economy/referrals.h"
#include "backend/economy/shops.h"
#include "backend/economy/staking.h"
#include "backend/economy/withdrawals.h"

namespace orvanta {

void addEconomyEndpoints(Rulebook& rulebook) {
    addDeposits(rulebook);
    addWithdrawals(rulebook);
    addStaking(rulebook);
    addShops(rulebook);
    addLottery(rulebook);
    addReferrals(rulebook);
    addAdverts(rulebook);
}

} // namespace orvanta
