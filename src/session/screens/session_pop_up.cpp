/*
 * Holds one header and text for each reason, and writes the pair into the labels before the panel
 * is shown. The table and `Reason` are tied by position alone, so a new reason needs its wording
 * at the same place.
 */
#include "session/screens/session_pop_up.h"

namespace orvanta {
namespace {

struct Wording {
    std::string_view header;
    std::string_view text;
};

/// In the order of the reasons.
constexpr std::array wordings{
    Wording{"Account in use elsewhere",
            "This account has been opened on another device. Restart the game to go on playing here."},
    Wording{"Session ended",
            "This session has ended and could not be renewed. Restart the game to go on playing."},
};

} // namespace

SessionPopUp::SessionPopUp(Node& parent) : Component(parent, "SessionPopUp", hidden) {
    expose("close", [this] { hide(); });
    // Gives the labels a wording even before the first `open`.
    word(Reason::inUseElsewhere);
}

void SessionPopUp::open(Reason reason) {
    word(reason);
    show();
}

void SessionPopUp::word(Reason reason) {
    // `at` throws for a reason that has no entry instead of reading past the table.
    const Wording& wording = wordings.at(static_cast<std::size_t>(reason));
    header.setText(wording.header);
    text.setText(wording.text);
}

} // namespace orvanta
