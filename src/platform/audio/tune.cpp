/*
 * Reads the text of a tune into an intro and a loop, each a flat list of notes timed in ticks.
 * Lines are handled in order: settings and instruments first fill the tune, then note lines fill
 * the voices of the part that is open. Parts are laid end to end only after the last line, so the
 * intro and the loop may name parts written further down. The current line number is shared state
 * that every error message uses, and it is set back to an earlier line when a fault found late
 * belongs there.
 */
#include "platform/audio/tune.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "common/files.h"
#include "platform/audio/notation.h"

namespace felumora::audio {
namespace {

using notation::Line;

// The position in this list is the channel's number, used as the key for instruments and voices
// and to get the name back for messages.
constexpr std::array channelNames = {"melody", "harmony", "bass", "drums"};

std::optional<int> channelNamed(std::string_view name) {
    for (int i = 0; i < static_cast<int>(channelNames.size()); ++i)
        if (name == channelNames[i]) return i;
    return std::nullopt;
}

/// What one word of a channel line plays.
struct Sound {
    // Several entries sound together as a chord; with both lists empty the word is a rest that
    // only takes up time.
    std::vector<int> semitones;
    std::vector<Drum> drums;
    int length = 0;
    bool rest() const { return semitones.empty() && drums.empty(); }
};

/// The notes of one channel in one part, built word by word.
struct Voice {
    struct Event {
        int start;
        int instrument;
        Sound sound;
    };
    // Where a [ stood: the index of the first event after it, and its tick.
    struct Repeat {
        std::size_t firstEvent;
        int start;
    };
    std::vector<Event> events;
    std::vector<Repeat> open;
    // In ticks from the start of the part. The length begins as a quarter note and holds until a
    // word writes another.
    int cursor = 0, barStart = 0, length = ticksPerWhole / 4;
    int instrument = 0;  // the channel's, when the line was read
};

struct Part {
    // The line of the part's heading, kept for faults that show only once the part is complete.
    int line = 0;
    std::map<int, Voice> voices;  // by channel
    int ticks = 0;
};

/// Reads a tune line by line. Every fault is thrown at once, with the file and the line that holds it.
class TuneReader {
public:
    explicit TuneReader(const std::filesystem::path& file) : file_(file) {}

    Tune read(std::string_view text) {
        for (const auto& line : notation::linesOf(text)) {
            line_ = line.number;
            readLine(line.words);
        }
        // No further "part" line comes to close the last part, so it is closed here, before its
        // length is needed.
        finishPart();
        if (!loopLine_) throw StartError(file_, line_, "the tune has no loop: add a line \"loop PART...\"");
        // Unknown part names turn up only now, so the line is set back to the one that lists them.
        // Without an intro line the list is empty and so is the section, which is allowed; an
        // empty loop is not.
        line_ = introLine_;
        tune_.intro = section(introParts_);
        line_ = loopLine_;
        tune_.loop = section(loopParts_);
        if (tune_.loop.ticks == 0) fail("the loop is empty");
        // The tune is moved out, so a reader serves for one text.
        return std::move(tune_);
    }

private:
    [[noreturn]] void fail(std::string_view what) const { throw StartError(file_, line_, what); }

    void readLine(const std::vector<std::string_view>& words) {
        const auto keyword = words[0];
        const std::vector<std::string_view> rest(words.begin() + 1, words.end());
        if (const auto channel = channelNamed(keyword)) return readNotes(*channel, rest);
        if (keyword == "tempo") return readTempo(rest);
        if (keyword == "time") return readTime(rest);
        if (keyword == "instrument") return readInstrument(rest);
        if (keyword == "channel") return readChannel(rest);
        if (keyword == "part") return startPart(rest);
        if (keyword == "intro") return readOrder(rest, introParts_, introLine_, false);
        if (keyword == "loop") return readOrder(rest, loopParts_, loopLine_, true);
        fail(fmt::format("unknown line \"{}\"", keyword));
    }

    void expectCount(const std::vector<std::string_view>& words, std::size_t count, std::string_view form) const {
        if (words.size() != count) fail(fmt::format("write it as \"{}\"", form));
    }

    // Bar lines are checked against the bar length while notes are read, so the time has to be
    // settled before any part begins.
    void beforeParts(std::string_view what) const {
        if (!parts_.empty()) fail(fmt::format("{} must come before the first part", what));
    }

    void readTempo(const std::vector<std::string_view>& words) {
        expectCount(words, 1, "tempo BEATS-A-MINUTE");
        beforeParts("the tempo");
        const auto tempo = notation::number(words[0]);
        if (!tempo || *tempo < 20 || *tempo > 400) fail("the tempo must be from 20 to 400 beats a minute");
        tune_.tempo = *tempo;
    }

    void readTime(const std::vector<std::string_view>& words) {
        expectCount(words, 1, "time BEATS/NOTE, such as time 3/4");
        beforeParts("the time");
        const auto slash = words[0].find('/');
        const auto beats = notation::wholeNumber(words[0].substr(0, slash));
        const auto note =
            slash == std::string_view::npos ? std::nullopt : notation::wholeNumber(words[0].substr(slash + 1));
        if (!beats || !note || *beats < 1 || *beats > 16 || (*note != 2 && *note != 4 && *note != 8 && *note != 16))
            fail("the time must be like 4/4, 3/4 or 6/8");
        // 6/8 gives six eighths of a whole note, the same number of ticks as 3/4.
        tune_.barTicks = *beats * ticksPerWhole / *note;
    }

    void readInstrument(const std::vector<std::string_view>& words) {
        if (words.size() < 2) fail("write it as \"instrument NAME WAVE setting=value...\"");
        if (instrumentNamed(words[0])) fail(fmt::format("the instrument \"{}\" is already defined", words[0]));
        Instrument instrument{std::string(words[0])};
        if (words[1] == "drums") {
            instrument.drums = true;
        } else if (const auto wave = notation::waveNamed(words[1]); wave && *wave != Wave::noise) {
            instrument.tone.wave = *wave;
        } else {
            fail(fmt::format("unknown wave \"{}\": use pulse, triangle, saw or drums", words[1]));
        }
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto setting = notation::setting(words[i]);
            if (!setting) fail(fmt::format("\"{}\" is not a setting=value", words[i]));
            const auto [key, value] = *setting;
            if (instrument.drums && key != "volume" && key != "pan") fail("drums take only volume and pan");
            if (const auto fault = notation::applyToneSetting(instrument.tone, key, value)) fail(*fault);
        }
        tune_.instruments.push_back(std::move(instrument));
    }

    std::optional<int> instrumentNamed(std::string_view name) const {
        // The index is what channels and notes store. Instruments are only ever appended, so it
        // stays good.
        for (int i = 0; i < static_cast<int>(tune_.instruments.size()); ++i)
            if (tune_.instruments[i].name == name) return i;
        return std::nullopt;
    }

    void readChannel(const std::vector<std::string_view>& words) {
        expectCount(words, 2, "channel melody|harmony|bass|drums INSTRUMENT");
        const auto channel = channelNamed(words[0]);
        if (!channel) fail(fmt::format("unknown channel \"{}\": use melody, harmony, bass or drums", words[0]));
        const auto instrument = instrumentNamed(words[1]);
        if (!instrument) fail(fmt::format("unknown instrument \"{}\"", words[1]));
        // A later channel line replaces the instrument for the note lines after it; events already
        // read keep the one they were given.
        channels_[*channel] = *instrument;
    }

    void startPart(const std::vector<std::string_view>& words) {
        expectCount(words, 1, "part NAME");
        // The open part has to be checked and closed before current_ moves on to the new one.
        finishPart();
        if (parts_.contains(std::string(words[0]))) fail(fmt::format("the part \"{}\" is already defined", words[0]));
        // The pointer holds while more parts are added, because a map does not move its entries.
        current_ = &parts_[std::string(words[0])];
        current_->line = line_;
    }

    void readOrder(const std::vector<std::string_view>& words, std::vector<std::string>& order, int& line, bool loop) {
        // A line number of 0 means that this order has not been read yet.
        if (line) fail(fmt::format("the tune already has its {}", loop ? "loop" : "intro"));
        if (loop && words.empty()) fail("the loop needs at least one part");
        line = line_;
        order.assign(words.begin(), words.end());
    }

    void readNotes(int channel, const std::vector<std::string_view>& words) {
        if (!current_) fail("notes belong in a part: start one with \"part NAME\"");
        const auto instrument = channels_.find(channel);
        if (instrument == channels_.end())
            fail(fmt::format("{} has no instrument: give it one with \"channel {} NAME\"", channelNames[channel],
                             channelNames[channel]));
        // A second line for the same channel in a part finds the same voice and goes on where the
        // first stopped, with its cursor and note length.
        auto& voice = current_->voices[channel];
        voice.instrument = instrument->second;
        const bool drums = tune_.instruments[voice.instrument].drums;
        for (const auto word : words) readWord(voice, word, drums);
        if (!voice.open.empty()) fail("a repeat opened with [ is not closed with ] on its line");
    }

    void readWord(Voice& voice, std::string_view word, bool drums) {
        if (word == "|") return barLine(voice);
        if (word == "[") return voice.open.push_back({voice.events.size(), voice.cursor});
        if (word.starts_with("]")) return closeRepeat(voice, word.substr(1));
        const auto slash = word.find('/');
        const auto what = word.substr(0, slash);
        // The new length stays for the words that follow: in "c4/8 d4 e4/4 f4" the first two are
        // eighths and the last two quarters.
        if (slash != std::string_view::npos) voice.length = lengthOf(word.substr(slash + 1));
        if (what == "~") {
            if (voice.events.empty()) fail("a tie ~ needs a note before it");
            // A tie adds no event but lengthens the last one, so "c4/4 ~/8" is one note of three
            // eighths. The cursor moves on as for any other word.
            voice.events.back().sound.length += voice.length;
        } else {
            Sound sound = soundOf(what, drums);
            sound.length = voice.length;
            voice.events.push_back({voice.cursor, voice.instrument, std::move(sound)});
        }
        voice.cursor += voice.length;
    }

    int lengthOf(std::string_view written) const {
        const bool dotted = written.ends_with('.');
        const auto note = notation::wholeNumber(dotted ? written.substr(0, written.size() - 1) : written);
        // A length has to come out in whole ticks, and a dotted one needs an even number so that
        // its half does too. Otherwise rounding would let channels drift apart.
        if (!note || *note < 1 || ticksPerWhole % *note != 0 || (dotted && (ticksPerWhole / *note) % 2 != 0))
            fail(fmt::format("\"/{}\" is not a note length: use /1 /2 /4 /8 /16 /32, a dot, or /3 /6 /12 for triplets",
                             written));
        const int ticks = ticksPerWhole / *note;
        // "4." is a quarter and half of it again, so three eighths of a whole note.
        return dotted ? ticks + ticks / 2 : ticks;
    }

    Sound soundOf(std::string_view what, bool drums) const {
        Sound sound;
        if (what == "r") return sound;
        // In "c4+e4" the plus is at 2, so the names are cut at 0 to 2 and 3 to 5, and the next
        // start, 6, ends the loop. Thanks to <= an empty name after a final + is looked up too
        // instead of being dropped.
        for (std::size_t at = 0; at <= what.size();) {
            const auto plus = std::min(what.find('+', at), what.size());
            const auto name = what.substr(at, plus - at);
            if (drums)
                sound.drums.push_back(drumNamed(name));
            else if (const auto semitone = notation::semitoneOf(name))
                sound.semitones.push_back(*semitone);
            else
                fail(fmt::format("\"{}\" is not a note: write a letter, maybe # or b, and an octave, as c4 or f#3",
                                 name));
            at = plus + 1;
        }
        return sound;
    }

    Drum drumNamed(std::string_view name) const {
        if (name == "k") return Drum::kick;
        if (name == "s") return Drum::snare;
        if (name == "h") return Drum::hat;
        if (name == "o") return Drum::openHat;
        fail(fmt::format("\"{}\" is not a drum: use k (kick), s (snare), h (hat) or o (open hat)", name));
    }

    void barLine(Voice& voice) {
        const int length = voice.cursor - voice.barStart;
        // A length of 0 is let through, so a line may open with a bar line, or one may follow
        // another directly. Any other bar has to be exactly full.
        if (length != 0 && length != tune_.barTicks)
            fail(fmt::format("this bar lasts {} beats of a bar of {}", beats(length), beats(tune_.barTicks)));
        voice.barStart = voice.cursor;
    }

    // Counts in quarter notes whatever the time, so a full bar of 6/8 is shown as 3.
    static std::string beats(int ticks) { return fmt::format("{:g}", ticks * 4.0 / ticksPerWhole); }

    void closeRepeat(Voice& voice, std::string_view times) {
        if (voice.open.empty()) fail("] closes no repeat");
        // The count is of all turns, the written one included; a bare ] plays twice.
        int count = 2;
        if (!times.empty()) {
            const auto read = times.starts_with('x') ? notation::wholeNumber(times.substr(1)) : std::nullopt;
            if (!read || *read < 1 || *read > 64) fail("a repeat ends with ] or ]xN, N from 1 to 64");
            count = *read;
        }
        // The innermost repeat closes first. Its copies lie behind the outer one's first event, so
        // the outer repeat copies them along.
        const auto [first, start] = voice.open.back();
        voice.open.pop_back();
        const int span = voice.cursor - start;
        // Copied out first, because adding to the events may move them in memory while they are
        // being read.
        const std::vector<Voice::Event> once(voice.events.begin() + static_cast<std::ptrdiff_t>(first),
                                             voice.events.end());
        for (int turn = 1; turn < count; ++turn)
            for (auto event : once) {
                // With a span of 8 quarters and ]x3, the copies begin 8 and 16 quarters after the
                // original.
                event.start += span * turn;
                voice.events.push_back(std::move(event));
            }
        // The last bar line then belongs to the last turn. For two bars of 4 quarters with a bar
        // line between them, played twice from 0, the bar start moves from 4 to 12 and the cursor
        // from 8 to 16, which leaves one full bar open. A bar begun before the [ keeps its start
        // and counts the whole repeat.
        if (voice.barStart > start) voice.barStart += span * (count - 1);  // a bar line inside the repeat
        voice.cursor += span * (count - 1);
    }

    void finishPart() {
        if (!current_) return;
        // Called while a later line is being read, so that line number is put aside and the part's
        // heading is named in any fault.
        const auto saved = line_;
        line_ = current_->line;
        if (current_->voices.empty()) fail("this part has no notes");
        const auto& [firstChannel, first] = *current_->voices.begin();
        // All channels of a part have to last equally long, since the part has one length and the
        // next begins where it ends. The first voice is the measure.
        for (const auto& [channel, voice] : current_->voices)
            if (voice.cursor != first.cursor)
                fail(fmt::format("in this part {} lasts {} beats but {} lasts {}", channelNames[channel],
                                 beats(voice.cursor), channelNames[firstChannel], beats(first.cursor)));
        current_->ticks = first.cursor;
        current_ = nullptr;
        line_ = saved;
    }

    Section section(const std::vector<std::string>& order) const {
        Section section;
        for (const auto& name : order) {
            const auto part = parts_.find(name);
            if (part == parts_.end()) fail(fmt::format("unknown part \"{}\"", name));
            // A part listed twice is laid down twice: if it lasts 100 ticks and comes first, its
            // second turn begins at 100.
            for (const auto& [channel, voice] : part->second.voices)
                for (const auto& event : voice.events) addNotes(section, event, section.ticks);
            section.ticks += part->second.ticks;
        }
        return section;
    }

    static void addNotes(Section& section, const Voice::Event& event, int offset) {
        // A chord becomes one note for each of its pitches, all with the same start and length; a
        // rest becomes none, and its time lives on only in the starts of later notes.
        const Note note{.start = offset + event.start, .length = event.sound.length, .instrument = event.instrument};
        for (const int semitone : event.sound.semitones) {
            section.notes.push_back(note);
            section.notes.back().semitone = semitone;
        }
        for (const Drum drum : event.sound.drums) {
            section.notes.push_back(note);
            section.notes.back().drum = drum;
        }
    }

    // Only a reference, so the path has to outlive the reader; in parseTune() both last for the
    // whole call.
    const std::filesystem::path& file_;
    int line_ = 0;
    Tune tune_;
    std::map<int, int> channels_;  // channel to instrument
    std::map<std::string, Part> parts_;
    // Points into parts_ while a part is open, and is null before the first and after
    // finishPart().
    Part* current_ = nullptr;
    std::vector<std::string> introParts_, loopParts_;
    int introLine_ = 0, loopLine_ = 0;
};

}  // namespace

std::int64_t Tune::frameAt(int tick) const {
    // At a tempo of 120, a whole note is 4 beats of half a second, so 2 seconds. Each tick is
    // worked out from the start and not added up from note lengths, so rounding errors do not pile
    // up over a long tune.
    const double seconds = static_cast<double>(tick) * 4 * 60 / (ticksPerWhole * static_cast<double>(tempo));
    return static_cast<std::int64_t>(std::floor(seconds * outputRate));
}

Tune parseTune(std::string_view text, const std::filesystem::path& file) {
    return TuneReader(file).read(text);
}

}  // namespace felumora::audio
