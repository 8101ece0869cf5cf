#pragma once

// Every server function, by subsystem, for the checks and the description of the protocol.

#include "city/city_functions.h"
#include "collection/collection_functions.h"
#include "economy/economy_functions.h"
#include "missions/missions_functions.h"
#include "session/session_functions.h"
#include "tavern/tavern_functions.h"

#include <string_view>
#include <tuple>

namespace orvanta::remote {

/// The functions of one subsystem, under the title that the protocol gives them.
template <class Functions>
struct FunctionGroup {
    std::string_view title;
};

/// What a back end serves.
inline constexpr std::tuple servedGroups{
    FunctionGroup<SessionFunctions>{"Session"},   FunctionGroup<CityFunctions>{"City"},
    FunctionGroup<MissionsFunctions>{"Missions"}, FunctionGroup<CollectionFunctions>{"Collection"},
    FunctionGroup<EconomyFunctions>{"Economy"},   FunctionGroup<TavernFunctions>{"Tavern"},
};

/// What the game has calls for but never makes, and no back end needs to serve.
using UnservedFunctions = decltype(std::tuple_cat(UnservedSessionFunctions{}, UnservedEconomyFunctions{}));

using ServedFunctions =
    decltype(std::tuple_cat(SessionFunctions{}, CityFunctions{}, MissionsFunctions{}, CollectionFunctions{},
                            EconomyFunctions{}, TavernFunctions{}));

/// Calls `action.template operator()<F>()` for each function of the list.
template <class List, class Action>
void forEachFunction(Action&& action) {
    [&]<class... F>(std::tuple<F...>*) {
        (action.template operator()<F>(), ...);
    }(static_cast<List*>(nullptr));
}

} // namespace orvanta::remote
