#pragma once

#include "engine/component.h"

namespace orvanta {

/// The music's volume and the sound switch. Both stay on the device, and every change is saved at once.
class Setting : public Component {
public:
    explicit Setting(Node& parent) : Component(parent, "Setting") {}

    void LoadSoundSettings();
    /// While sound is off the volume is only saved.
    void SetMusicVolume(float volume);
    void SetSoundEnabled(bool isEnabled);
    void SaveSoundSettings();

    float MusicVolume = 1;
    bool isSoundEnabled = true;

    /// On the title screen, and in the town's settings.
    Slider MusicSliderOut{this, "MusicSliderOut"};
    Slider MusicSliderIn{this, "MusicSliderIn"};
    Button SoundToggleIn{this, "SoundToggleIn"};

private:
    void start() override;
    void update() override;
};

} // namespace orvanta
