/*
 * Turns tones and drums into samples and mixes them on a float canvas, which becomes a 16-bit clip
 * at the end. renderTone() works frame by frame: pitch and vibrato give the step through the wave,
 * the wave gives a value, and the envelope and pan scale it before it is added. Drums are short
 * tones sent down the same path. Limiting waits until toClip(), so that voices add up freely
 * before.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numbers.h"

namespace felumora::audio {
namespace {

/// Rounds off the corner of a jump in a wave, so that a sharp pulse or saw does not fold high harmonics back
/// down into the audible range. `phase` and `step` count in cycles.
double edgeCorrection(double phase, double step) {
    // Just after a jump the result climbs from -1 to 0, just before one from 0 to 1. A pulse
    // rising from -1 to 1 thus passes through 0. With a step of 0 neither branch is taken, so
    // nothing divides by zero.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// The chip's noise: a 15-bit shift register, stepped once per cycle of the voice's frequency.
class Noise {
public:
    float next(double cycles) {
        clock_ += cycles;
        while (clock_ >= 1) {
            clock_ -= 1;
            // The two lowest bits, combined, come back in at the top. Starting from 1, the
            // register never becomes all zero, where it would stay stuck.
            const unsigned bit = (state_ ^ (state_ >> 1)) & 1u;
            state_ = (state_ >> 1) | (bit << 14);
        }
        return (state_ & 1u) ? 1.0f : -1.0f;
    }

private:
    unsigned state_ = 1;  // the same start on every note keeps every render alike
    double clock_ = 0;
};

float waveAt(const Tone& tone, double phase, double step) {
    switch (tone.wave) {
        case Wave::triangle:
            return static_cast<float>(4 * std::fabs(phase - 0.5) - 1);
        case Wave::saw:
            // The saw drops where the pulse rises, hence the minus.
            return static_cast<float>(2 * phase - 1 - edgeCorrection(phase, step));
        case Wave::pulse:
        case Wave::noise:
            break;
    }
    const double duty = tone.duty;
    double value = phase < duty ? 1 : -1;
    value += edgeCorrection(phase, step);
    // The pulse falls at `duty`, so the phase is shifted to put that edge at 0; the added 1 keeps
    // it from going negative.
    value -= edgeCorrection(std::fmod(phase + 1 - duty, 1.0), step);
    // With a duty of 0.25 the mean is -0.5, so the levels become 1.5 and -0.5, which cancel out
    // over a cycle.
    return static_cast<float>(value - (2 * duty - 1));  // a narrow pulse would otherwise sit off the middle
}

double vibrato(const Tone& tone, double seconds) {
    if (tone.vibratoRate <= 0 || tone.vibratoDepth <= 0) return 1;
    const double swing = tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoRate * seconds);
    return std::exp2(swing / 12);
}

}  // namespace

float Envelope::level(double seconds, double held) const {
    const auto whileHeld = [this](double t) {
        const double rise = safeAttack();
        if (t < rise) return t / rise;
        t -= rise;
        if (t < decay) return 1 + (sustain - 1) * (t / decay);
        return static_cast<double>(sustain);
    };
    if (seconds < held) return static_cast<float>(whileHeld(seconds));
    const double after = seconds - held, fade = safeRelease();
    if (after >= fade) return 0;
    // The fade starts from the level reached when the key was let go, so a note released during
    // its attack does not jump to the sustain level first.
    return static_cast<float>(whileHeld(held) * (1 - after / fade));
}

void Canvas::add(std::int64_t frame, float left, float right) {
    if (frame < 0 || frames_ == 0) return;
    if (frame >= frames_) {
        if (!loops_) return;
        // On a loop of 100 frames, frame 103 lands on frame 3.
        frame %= frames_;
    }
    samples_[frame * 2] += left;
    samples_[frame * 2 + 1] += right;
}

void Canvas::crossfadeInto(const Canvas& next, std::int64_t frames) {
    // Both canvases are lined up by their ends, so the fade can be no longer than the shorter one.
    // Over 4 frames the weights are 0.25, 0.5, 0.75 and 1.
    frames = std::min({frames, frames_, next.frames_});
    for (std::int64_t i = 0; i < frames; ++i) {
        const float weight = static_cast<float>(i + 1) / static_cast<float>(frames);
        const auto here = (frames_ - frames + i) * 2, there = (next.frames_ - frames + i) * 2;
        for (int side = 0; side < 2; ++side)
            samples_[here + side] = blend(samples_[here + side], next.samples_[there + side], weight);
    }
}

Clip Canvas::toClip(float gain) const {
    std::vector<std::int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [gain](float sample) {
        return static_cast<std::int16_t>(roundToInt(softLimit(sample * gain) * 32767.0f));
    });
    return Clip(std::move(pcm), outputRate, 2);
}

void renderTone(const Tone& tone, const PitchCurve& pitch, std::int64_t start, double held, Canvas& canvas) {
    const auto frames = static_cast<std::int64_t>(std::ceil(tone.envelope.length(held) * outputRate));
    // The centre plays both sides in full; a pan of 0.5 leaves the right at 1 and lowers the left
    // to 0.5.
    const float left = std::min(1.0f, 1 - tone.pan), right = std::min(1.0f, 1 + tone.pan);
    double phase = 0;
    Noise noise;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double seconds = static_cast<double>(i) / outputRate;
        const double step = std::min(pitch(seconds) * vibrato(tone, seconds) / outputRate, 1.0);
        const float value = tone.wave == Wave::noise ? noise.next(step) : waveAt(tone, phase, step);
        // The phase is carried from frame to frame, so a gliding pitch bends the wave without a
        // break.
        phase = std::fmod(phase + step, 1.0);
        const float loudness = value * tone.volume * tone.envelope.level(seconds, held);
        canvas.add(start + i, loudness * left, loudness * right);
    }
}

double noteFrequency(double semitone) {
    return 440.0 * std::exp2((semitone - 69) / 12);
}

float softLimit(float sample) {
    constexpr float knee = 0.7f, ceiling = 0.98f;
    const float size = std::fabs(sample);
    // Written as a negation so that a sample that is not a number also lands here; it fails to
    // equal itself and becomes 0.
    if (!(size > knee)) return size == size ? sample : 0;
    const float bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
    return std::copysign(bent, sample);
}

namespace {

/// A tone that falls from one frequency to another in `seconds`, evenly in pitch, then stays.
PitchCurve falling(double from, double to, double seconds) {
    // From 150 to 48 Hz, the halfway point is about 85 Hz, the same ratio away from both ends.
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

PitchCurve steady(double hertz) {
    return [=](double) { return hertz; };
}

Tone hit(Wave wave, float fall, float volume, float pan) {
    // The sustain is 0, so the sound dies away within `fall`. The held times in renderDrum()
    // outlast attack and fall, so the release has nothing left to fade.
    return {.wave = wave, .envelope = {0.001f, fall, 0, 0.01f}, .volume = volume, .pan = pan};
}

}  // namespace

void renderDrum(Drum drum, float volume, float pan, std::int64_t start, Canvas& canvas) {
    switch (drum) {
        case Drum::kick:
            renderTone(hit(Wave::triangle, 0.18f, volume, pan), falling(150, 48, 0.08), start, 0.2, canvas);
            renderTone(hit(Wave::noise, 0.015f, volume * 0.3f, pan), steady(6000), start, 0.02, canvas);
            break;
        case Drum::snare:
            renderTone(hit(Wave::noise, 0.13f, volume * 0.8f, pan), steady(9000), start, 0.15, canvas);
            renderTone(hit(Wave::triangle, 0.07f, volume * 0.6f, pan), falling(220, 150, 0.05), start, 0.08, canvas);
            break;
        case Drum::hat:
            renderTone(hit(Wave::noise, 0.03f, volume * 0.45f, pan), steady(30000), start, 0.04, canvas);
            break;
        case Drum::openHat:
            renderTone(hit(Wave::noise, 0.25f, volume * 0.4f, pan), steady(30000), start, 0.28, canvas);
            break;
    }
}

}  // namespace felumora::audio
