/*
 * Keeps the volume and the sound switch in step between the widgets, the audio source and the
 * device's store. `start` loads the stored values before it connects the widgets. From then on a
 * slider or the button calls a setter, which changes the field and saves both values, and `update`
 * copies the fields back to the widgets, so the two sliders agree.
 */
#include "session/setting.h"

#include "engine/device.h"

namespace orvanta {
namespace {

constexpr const char* volumeKey = "MusicVolume";
constexpr const char* soundKey = "IsSoundEnabled";

} // namespace

void Setting::start() {
    LoadSoundSettings();
    for (Slider* slider : {&MusicSliderOut, &MusicSliderIn}) {
        slider->onChanged = [this](float volume) {
            // A slider that only catches up with the saved volume has nothing to save.
            if (volume != MusicVolume) SetMusicVolume(volume);
        };
    }
    SoundToggleIn.onClick = [this] { SetSoundEnabled(!isSoundEnabled); };
}

void Setting::update() {
    MusicSliderOut.setValue(MusicVolume);
    MusicSliderIn.setValue(MusicVolume);
    SoundToggleIn.setSelected(isSoundEnabled);
}

void Setting::LoadSoundSettings() {
    const auto& preferences = get<Preferences>();
    const auto stored = [&](const char* key) { return preferences.read(key).value_or(""); };
    // A missing or unreadable entry gives full volume, and a stored 1.7 is brought down to 1.
    MusicVolume = std::clamp(parseFloat(stored(volumeKey)).value_or(1), 0.F, 1.F);
    // With nothing stored, sound is on. A stored number other than 1 turns it off.
    isSoundEnabled = parseInt(stored(soundKey)).value_or(1) == 1;

    auto& musicSource = get<AudioSource>();
    musicSource.setVolume(MusicVolume);
    musicSource.setMuted(!isSoundEnabled);
}

void Setting::SetMusicVolume(float volume) {
    MusicVolume = volume;
    if (isSoundEnabled) get<AudioSource>().setVolume(volume);
    SaveSoundSettings();
}

void Setting::SetSoundEnabled(bool isEnabled) {
    isSoundEnabled = isEnabled;
    get<AudioSource>().setMuted(!isEnabled);
    SaveSoundSettings();
}

void Setting::SaveSoundSettings() {
    auto& preferences = get<Preferences>();
    preferences.write(volumeKey, formatNumber(MusicVolume));
    preferences.write(soundKey, isSoundEnabled ? "1" : "0");
}

} // namespace orvanta
