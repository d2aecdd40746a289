#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/clip.h"

namespace felumora::audio {

enum class Wave { pulse, triangle, saw, noise };

/// How loud a note is over its life: a rise, a fall to the held level, and a fade after the key is let go.
struct Envelope {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.05f;  // seconds, except sustain (0 to 1)

    /// The level `seconds` after the note began, for a key held `held` seconds.
    float level(double seconds, double held) const;
    /// How long the note sounds in all, its fade included.
    double length(double held) const { return held + safeRelease(); }

    // No note starts or stops in one sample: that is a click.
    float safeAttack() const { return attack > minimumRamp ? attack : minimumRamp; }
    float safeRelease() const { return release > minimumRamp ? release : minimumRamp; }
    static constexpr float minimumRamp = 0.002f;
};

/// One sounding voice: its wave, its envelope, its wobble and where it stands between the speakers.
struct Tone {
    Wave wave = Wave::pulse;
    float duty = 0.5f;  // of a pulse: the part of each cycle spent high
    Envelope envelope;
    float vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    float volume = 0.5f;
    float pan = 0;  // -1 left to 1 right
};

/// The frequency in Hz of a voice, `seconds` after it began.
using PitchCurve = std::function<double(double seconds)>;

/// A stereo mix being built, in floats. A looping canvas folds what runs past its end back onto its start,
/// so that the tails of notes that cross the loop point sound at the top of the next turn.
class Canvas {
public:
    Canvas(std::int64_t frames, bool loops) : frames_(frames), loops_(loops), samples_(frames * 2, 0.0f) {}

    std::int64_t frames() const { return frames_; }
    void add(std::int64_t frame, float left, float right);

    /// Lets the last `frames` of this canvas pass smoothly into the end of `next`, which follows it without a
    /// seam: what is playing here then meets, sample for sample, what the loop's own end leads into.
    void crossfadeInto(const Canvas& next, std::int64_t frames);

    /// The finished sound at the output rate, limited so that no sample clips.
    Clip toClip(float gain) const;

private:
    std::int64_t frames_;
    bool loops_;
    std::vector<float> samples_;
};

/// Plays one voice into the canvas from `start` for `held` seconds, its release after that.
void renderTone(const Tone& tone, const PitchCurve& pitch, std::int64_t start, double held, Canvas& canvas);

/// The frequency of a note counted in semitones, 69 being the A at 440 Hz.
double noteFrequency(double semitone);

/// Keeps a sample below full scale: unchanged up to a knee, then bent smoothly toward a ceiling it never reaches.
float softLimit(float sample);

/// The few noise drums of the chip, each its own blend of a falling tone and a burst of noise.
enum class Drum { kick, snare, hat, openHat };
void renderDrum(Drum drum, float volume, float pan, std::int64_t start, Canvas& canvas);

}  // namespace felumora::audio
