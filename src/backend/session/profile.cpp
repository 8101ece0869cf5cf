#include "backend/session/profile.h"

#include "backend/rulebook.h"
#include "engine/numbers.h"
#include "session/profile_rules.h"
#include "session/records.h"

namespace orvanta {
namespace {

constexpr const char* noProfileReply = "2";

struct ProfileBook {
    static constexpr std::string_view documentName = "profile";
    /// None until the first change.
    std::optional<ProfileConfigData> profile;
};
ORVANTA_RECORD(ProfileBook, profile)

ProfileConfigData& ownProfile(Call& call) {
    auto& profile = call.own<ProfileBook>().profile;
    return profile ? *profile : profile.emplace(ProfileConfigData{.ID = call.player()});
}

void buyName(Call& call, const std::string& name) {
    const std::string problem = profileNameProblem(name);
    require(problem.empty(), problem, Refusal::BadRequest);
    call.charge(hundredths(nameChangePrice), "name change");
    ownProfile(call).Name = name;
}

void buyColor(Call& call, int color) {
    call.charge(hundredths(colorChangePrice), "name colour change");
    ownProfile(call).Color = color;
}

std::string changeAvatar(Call& call) {
    const int avatar = call.intArgument("avatarID", 1, avatarCount);
    call.charge(hundredths(avatarPrice(avatar)), "avatar change");
    ownProfile(call).Avatar = avatar;
    return toJson(ownProfile(call));
}

std::string changeColor(Call& call) {
    buyColor(call, call.intArgument("colorID", 1, nameColorCount));
    return toJson(ownProfile(call));
}

std::string changeName(Call& call) {
    buyName(call, call.textArgument("newName"));
    return toJson(ownProfile(call));
}

/// The argument is "name;colour", and the name may hold a ';' of its own.
std::string changeNameColor(Call& call) {
    const std::string text = call.textArgument("newName");
    const std::size_t separator = text.rfind(';');
    const int color = separator == std::string::npos ? 0 : parseInt(text.substr(separator + 1)).value_or(0);
    require(color >= 1 && color <= nameColorCount, "That is not a name colour.", Refusal::BadRequest);
    buyName(call, text.substr(0, separator));
    buyColor(call, color);
    return toJson(ownProfile(call));
}

std::string getConfigClient(Call& call) {
    const auto& profile = call.own<ProfileBook>().profile;
    return profile ? toJson(*profile) : noProfileReply;
}

std::string getConfigAll(Call& call) {
    std::vector<ProfileConfigData> profiles;
    for (const PlayerId& player : call.allPlayers()) {
        if (const auto& profile = call.of<ProfileBook>(player).profile) profiles.push_back(*profile);
    }
    return toJson(Lambda_Request{200, toJson(profiles)});
}

} // namespace

std::string Call::displayName(const PlayerId& player) {
    const auto& profile = of<ProfileBook>(player).profile;
    if (profile && !profile->Name.empty()) return profile->Name;
    const std::string name = playerName(player);
    return name.substr(0, name.find('#'));
}

void addProfile(Rulebook& rulebook) {
    rulebook.endpoints["GetConfigClient"] = getConfigClient;
    rulebook.endpoints["GetConfigAll"] = getConfigAll;
    rulebook.endpoints["ChangeAvatar"] = changeAvatar;
    rulebook.endpoints["ChangeColor"] = changeColor;
    rulebook.endpoints["ChangeName"] = changeName;
    rulebook.endpoints["ChangeNameColor"] = changeNameColor;
}

} // namespace orvanta
