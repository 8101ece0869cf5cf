#pragma once

#include "services/functions.h"
#include "session/records.h"
#include "tavern/screens/ranking.h"

namespace orvanta {

/// A ranking by score that runs for a season and has a pool of tokens.
class PoolRanking : public Ranking {
public:
    Task<> getTotalHonor();
    Task<> getPool();

    /// The honour of all players together.
    std::int64_t totalHonor = 0;
    std::int64_t totalOZMAR = 0;

    Label SeasonFinish{this, "SeasonFinish"};
    Label totalHonorText{this, "totalHonorText"};
    Label totalOzmarText{this, "totalOzmarText"};

protected:
    struct Terms {
        std::optional<int> prizes;
        /// Asks for the pool, such as `askPool<remote::GetPool>`.
        Task<WWW_Response> (*pool)(Functions& functions);
        int (*level)(double score, std::span<const int> thresholds, Reach reach);
        bool logsProgress = false;
    };

    PoolRanking(Node& parent, std::string name, BoardSource source, Terms terms);

    template <ServerFunction F>
    static Task<WWW_Response> askPool(Functions& functions) {
        return functions.call<F>();
    }

private:
    void update() override;
    Task<> loadConfig() override;
    Place ownPlace(const CurrentPlayer& entry) const override;
    Place placeOf(const Result& entry, Reach reach) const;

    Terms terms_;
};

} // namespace orvanta
