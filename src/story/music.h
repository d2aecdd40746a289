#pragma once

#include <string>

#include "platform/audio/mixer.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/ui/controls.h"

namespace felumora {

class GameButtonEvent;
class SoundLibrary;

/// One music area of the town map. While the player stays inside an area whose piece is not the one playing,
/// the director's shared timer runs, and after 2.75 s the director chooses the field music again. The area is
/// the 2D collider on this object.
class BGMcheck : public Component {
public:
    static constexpr float settleSeconds = 2.75f;

    GameButtonEvent* gbm = nullptr;
    int map_area_bgm = 0;  // the field music index of this area

    void update() override;

private:
    bool mayChoose() const;
    bool playerInside() const;
};

/// The two volume sliders of the settings: each moves an exposed volume of the mixer and the global variable
/// of the same name, which keeps it across games. Run as a step, it shows the mixer's levels on the sliders.
class AudioSlider : public ScriptAction {
public:
    ComponentRef<ui::Slider> Music;
    ComponentRef<ui::Slider> FX;
    float musicLvl = 0;
    float sfxLvl = 0;
    std::string MusicVar = "MyVariableA";
    std::string FXVar = "MyVariableB";
    audio::Mixer* MasterMixer = nullptr;  // the sound service's mixer when not given

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
    void SetMusicLvl(float level);
    void SetSfxLvl(float level);
    void SetSound();

private:
    audio::Mixer* mixer() const;
    void readLevels();
    void setLevel(const std::string& parameter, float level);
};

/// Gives every music field of the director the clip of its own tune from the library. Should a tune's file be
/// missing, its piece plays the nearest of the town's, the title's or the battle's instead.
void loadDirectorMusic(GameButtonEvent& director, SoundLibrary& library);

}  // namespace felumora
