/*
 * Plays a timed slide show as the video and reports to the listeners of the adverts interface.
 * Requests do not answer at once: they queue in answers_, and the next update() runs them in order
 * before it moves the current video on. A loaded unit is used up by one show.
 */
#include "services/house_adverts.h"

namespace orvanta {
namespace {

const std::string notInitialized = "The adverts have not been set up.";

} // namespace

HouseAdverts::HouseAdverts(Node& parent) : Component(parent, "HouseAdverts") {
    expose("closeVideo", [this] { endVideo(ShowState::Skipped); });
    slides.showOnly(0);
}

void HouseAdverts::initialize(const std::string&, bool, InitializationListener& listener) {
    // The listener is held by reference until the next update(), so it must live at least that
    // long.
    answerLater([this, &listener] {
        initialized_ = true;
        listener.OnInitializationComplete();
    });
}

void HouseAdverts::load(const std::string& unit, LoadListener& listener) {
    answerLater([this, unit, &listener] {
        if (!initialized_) return listener.OnAdFailedToLoad(unit, "NOT_INITIALIZED", notInitialized);
        loadedUnit_ = unit;
        listener.OnAdLoaded(unit);
    });
}

void HouseAdverts::show(const std::string& unit, ShowListener& listener) {
    answerLater([this, unit, &listener] {
        // Both checks run when the answer does, so a load() followed by a show() in the same frame
        // works: the load's answer has set loadedUnit_ by then.
        if (showing_) return listener.OnAdShowFailure(unit, "ALREADY_SHOWING", "An advert is playing.");
        if (unit != loadedUnit_) return listener.OnAdShowFailure(unit, "NOT_READY", "No advert is loaded.");
        showing_ = {std::exchange(loadedUnit_, {}), &listener, now()};
        video.showOnTop();
        listener.OnAdShowStart(unit);
    });
}

void HouseAdverts::loadBanner(const std::string&, BannerListener& listener) {
    answerLater([this, &listener] {
        initialized_ ? listener.OnBannerLoaded() : listener.OnBannerError(notInitialized);
    });
}

void HouseAdverts::answerLater(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
}

void HouseAdverts::update() {
    // The queue is taken out first, so a request that a listener makes from its answer waits for
    // the next update instead of changing the vector being walked.
    for (const auto& answer : std::exchange(answers_, {})) scene().guard(name(), answer);
    if (!showing_) return;

    const Duration played = now() - showing_->began;
    if (played >= videoLength) return endVideo(ShowState::Completed);
    // At 4 s of the 9 s, this is slide 1, the bar stands at 4/9 and the label reads 5. Rounding up
    // keeps the label from reading 0 while the video still plays.
    slides.showOnly(saturate(played / slideLength));
    progress.setValue(std::chrono::duration<float>(played) / videoLength);
    secondsLeft.setNumber(std::chrono::ceil<std::chrono::seconds>(videoLength - played).count());
}

void HouseAdverts::endVideo(ShowState state) {
    video.hide();
    // Clearing showing_ as it is read means that each show is reported once; a close with nothing
    // playing reports nothing.
    if (const auto ended = std::exchange(showing_, {})) ended->listener->OnAdShowComplete(ended->unit, state);
}

} // namespace orvanta
