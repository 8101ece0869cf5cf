#pragma once

#include "engine/component.h"
#include "services/function_protocol.h"

namespace orvanta {

/// Reads the switches that live on the back end. A target keeps its value unless the reply can be read.
class RemoteConfig : public Component {
public:
    explicit RemoteConfig(Node& parent) : Component(parent, "RemoteConfig") {}

    Task<> getEnableLogin();
    Task<> getCurrentVersion();
    Task<> getEnableWithdraw();
    Task<> getBattlePassConfig();
    Task<> getEndDateTimeSeason();
    Task<> getTokensRewardedVideos();

private:
    template <ServerFunction F>
    Task<typename F::Reply> read(std::string logLabel);
};

} // namespace orvanta
