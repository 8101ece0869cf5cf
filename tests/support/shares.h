#pragma once

#include <gmock/gmock.h>

#include <numeric>
#include <span>
#include <vector>

namespace orvanta {

/// Tallies the outcomes of a draw, from 0 to `size` - 1, and compares their shares with the odds promised.
class Shares {
public:
    explicit Shares(int size) : counts_(size) {}

    void add(int outcome) {
        ++counts_.at(outcome);
        ++total_;
    }

    std::vector<double> shares() const {
        std::vector<double> shares;
        for (const int count : counts_) shares.push_back(static_cast<double>(count) / total_);
        return shares;
    }

    /// Each outcome's share is near its weight's share of the sum.
    void expectNear(std::span<const double> weights, double tolerance = 0.03) const {
        const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
        std::vector<double> odds;
        for (const double weight : weights) odds.push_back(weight / sum);
        EXPECT_THAT(shares(), testing::Pointwise(testing::DoubleNear(tolerance), odds)) << total_ << " draws";
    }

    void expectNear(std::span<const int> weights, double tolerance = 0.03) const {
        const std::vector<double> asReal(weights.begin(), weights.end());
        expectNear(asReal, tolerance);
    }

private:
    std::vector<int> counts_;
    int total_ = 0;
};

} // namespace orvanta
