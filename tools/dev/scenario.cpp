/*
 * Turns scenario text into a list of steps, a line at a time. Each line is split into words and
 * handed to a Reader, whose cursor moves on as the branch for the line's verb takes its arguments;
 * words left over are an error. Included files go through the same parser, and their steps are
 * spliced in where the include stands. A flag that goes up with the first step other than set
 * keeps variables and the window's size ahead of play. The first bad line ends the parse with a
 * StartError naming file and line.
 */
#include "tools/dev/scenario.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "common/files.h"

namespace felumora::dev {
namespace {

/// Splits a line into words; a word in double quotes may hold blanks and \" and \\.
std::vector<std::pair<std::string, bool>> words(const std::string& line, const std::filesystem::path& file,
                                                int number) {
    // The flag tells whether the word was quoted, since the quotes are dropped: 5 and "5" give the
    // same text but different flags.
    std::vector<std::pair<std::string, bool>> found;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        // A comment starts only where a word could: a#b is one word, and a # inside quotes is
        // text.
        if (line[at] == '#') break;
        if (line[at] == '"') {
            std::string word;
            ++at;
            while (at < line.size() && line[at] != '"') {
                // A backslash makes the next character plain, whichever it is. One at the very end
                // of the line is kept, and the text then fails as not closed.
                if (line[at] == '\\' && at + 1 < line.size()) ++at;
                word.push_back(line[at++]);
            }
            if (at >= line.size()) throw StartError(file, number, "a quoted text is not closed");
            ++at;
            found.emplace_back(std::move(word), true);
            continue;
        }
        // Without a further blank, end is npos and substr cuts the huge length down to the rest of
        // the line. A quote inside such a word is an ordinary character.
        const auto end = line.find_first_of(" \t", at);
        found.emplace_back(line.substr(at, end - at), false);
        at = end == std::string::npos ? line.size() : end;
    }
    return found;
}

// Reads a float only when it takes up the whole text: 1.5 passes, while 1.5s, +2 and an empty word
// give nothing.
std::optional<float> number(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A cursor over one line's words. It starts at 1 because word 0 is the verb, and it keeps a
// reference to the path, which must outlive it.
struct Reader {
    std::vector<std::pair<std::string, bool>> w;
    std::size_t next = 1;
    const std::filesystem::path& file;
    int line;

    [[noreturn]] void fail(const std::string& what) const { throw StartError(file, line, what); }
    bool more() const { return next < w.size(); }
    const std::string& word(const char* what) {
        if (!more()) fail(std::string("expected ") + what);
        return w[next++].first;
    }
    float seconds(const char* what) {
        const auto value = number(word(what));
        if (!value || *value < 0) fail(std::string("expected ") + what + " in seconds");
        return *value;
    }
    float optionalSeconds(float fallback) { return more() ? seconds("a duration") : fallback; }
    // Takes one word or two: 180 390 is a point, Deck/Card an object. A first word that reads as a
    // number, quoted or not, commits to a point, so a missing y fails rather than naming an
    // object.
    Place place() {
        const std::string& first = word("an object name or a canvas point");
        if (auto x = number(first)) {
            const auto y = number(word("the point's y"));
            if (!y) fail("expected the point's y");
            return {{}, glm::vec2(*x, *y)};
        }
        return {first, std::nullopt};
    }
    // Takes just the condition's own words and leaves the rest, such as a time-out, to the caller.
    Condition condition() {
        Condition c;
        const std::string kind = word("a condition: var, stored, shown, hidden, text, scene, position, pixel or saved");
        const auto comparison = [&] {
            c.comparison = word("a comparison");
            static const char* known[] = {"==", "!=", "<", "<=", ">", ">="};
            if (std::find(std::begin(known), std::end(known), c.comparison) == std::end(known))
                fail("unknown comparison \"" + c.comparison + "\"");
        };
        if (kind == "var" || kind == "stored") {
            // stored: the value that profile 1's save holds for a global variable.
            c.kind = kind == "var" ? Condition::Kind::variable : Condition::Kind::stored;
            c.name = word("a variable name");
            comparison();
            // Looked up before word() moves the cursor on; more() guards the index when the value
            // is missing, which word() then reports.
            c.quoted = more() && w[next].second;
            c.value = word("a value");
        } else if (kind == "position") {
            c.kind = Condition::Kind::position;
            c.name = word("an object name");
            const std::string axis = word("x or y");
            if (axis != "x" && axis != "y") fail("expected x or y");
            c.axis = axis[0];
            comparison();
            c.value = word("a number");
            if (!number(c.value)) fail("expected a number");
        } else if (kind == "shown" || kind == "hidden") {
            c.kind = kind == "shown" ? Condition::Kind::shown : Condition::Kind::hidden;
            c.name = word("an object name");
        } else if (kind == "text") {
            c.kind = Condition::Kind::text;
            c.name = word("an object name");
            c.comparison = word("is or has");
            if (c.comparison != "is" && c.comparison != "has") fail("expected is or has");
            c.value = word("a text");
        } else if (kind == "pixel") {
            c.kind = Condition::Kind::pixel;
            c.name = word("an object name");
            const auto x = number(word("a column")), y = number(word("a row"));
            if (!x || !y || *x < 0 || *y < 0 || *x != std::floor(*x) || *y != std::floor(*y))
                fail("expected a column and a row");
            c.pixel = {int(*x), int(*y)};
            c.comparison = word("is or not");
            if (c.comparison != "is" && c.comparison != "not") fail("expected is or not");
            c.value = word("a colour");
            // No leading # is taken: unquoted, #ff8000 would already have been dropped as a
            // comment.
            const bool hex =
                c.value.size() == 6 && c.value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            if (!hex) fail("expected a colour as six hexadecimal digits");
        } else if (kind == "scene") {
            c.kind = Condition::Kind::scene;
            c.value = word("a scene number");
        } else if (kind == "saved") {
            // The game's save of the given profile is in the save store.
            c.kind = Condition::Kind::saved;
            c.value = word("a profile number");
            if (!number(c.value)) fail("expected a profile number");
        } else {
            fail("unknown condition \"" + kind + "\"");
        }
        return c;
    }
    void done() const {
        if (more()) fail("unexpected \"" + w[next].first + "\"");
    }
};

}  // namespace

namespace {

// Declared ahead because parse and includedSteps call each other.
Scenario parse(const std::string& text, const std::filesystem::path& file, bool included);

// The steps of another file, read where the include stands; an included file includes nothing more.
std::vector<Step> includedSteps(Reader& r, bool included, bool playing) {
    const std::string name = r.word("a file name");
    // Keeps the nesting to one level, so a file that includes itself cannot recurse without end.
    if (included) r.fail("an included file cannot include another");
    // The name is relative to the including file's folder, not to the working directory.
    const std::filesystem::path path = r.file.parent_path() / name;
    const auto text = readFile(path);
    if (!text) r.fail("cannot read \"" + name + "\"");
    std::vector<Step> steps = parse(*text, path, true).steps;
    for (Step& step : steps) {
        // The included file was parsed with a playing flag of its own, so only here is it known
        // that the including file had already begun to play.
        if (step.kind == Step::Kind::set && playing)
            throw StartError(path, step.line, "variables are set before play starts, never during it");
        // The step's line counts within the included file, so the step has to carry that file's
        // path with it.
        if (step.source.empty()) step.source = path;
    }
    return steps;
}

Scenario parse(const std::string& text, const std::filesystem::path& file, bool included) {
    Scenario scenario{file, {}};
    std::istringstream lines(text);
    std::string line;
    bool playing = false;
    for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
        // getline leaves the carriage return of a Windows line end, which would otherwise stick to
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Reader r{words(line, file, lineNumber), 1, file, lineNumber};
        // Blank and comment lines yield no words but still count towards the line numbers.
        if (r.w.empty()) continue;
        const std::string& verb = r.w[0].first;
        Step step{Step::Kind::wait, lineNumber};
        if (verb == "set") {
            if (playing) r.fail("variables are set before play starts, never during it");
            step.kind = Step::Kind::set;
            step.name = r.word("a variable name");
            step.quoted = r.more() && r.w[r.next].second;
            step.value = r.word("a value");
        } else if (verb == "window") {
            if (playing) r.fail("the window's size is set before play starts");
            const auto width = number(r.word("a width")), height = number(r.word("a height"));
            // The lower limits are a quarter of the 360 x 780 canvas. A fraction is cut off
            // afterwards: 400.9 becomes 400.
            if (!width || !height || *width < 90 || *height < 195 || *width > 4096 || *height > 4096)
                r.fail("expected a width and a height in pixels");
            scenario.window = {int(*width), int(*height)};
            // The shared end of the loop is skipped, so leftovers are checked here. No step is
            // added and play does not start, so set may still follow.
            r.done();
            continue;
        } else if (verb == "press" || verb == "key") {
            step.kind = verb == "press" ? Step::Kind::press : Step::Kind::key;
            step.name = r.word(verb == "press" ? "a pad button" : "a key");
            step.seconds = r.optionalSeconds(0.1f);
        } else if (verb == "tap") {
            step.kind = Step::Kind::tap;
            step.from = r.place();
        } else if (verb == "hold") {
            step.kind = Step::Kind::hold;
            step.from = r.place();
            step.seconds = r.seconds("a duration");
        } else if (verb == "drag") {
            step.kind = Step::Kind::drag;
            step.from = r.place();
            if (r.word("to") != "to") r.fail("expected to");
            step.to = r.place();
            step.seconds = r.optionalSeconds(0.3f);
        } else if (verb == "rub") {
            step.kind = Step::Kind::rub;
            step.from = r.place();
            step.seconds = r.optionalSeconds(0.6f);
        } else if (verb == "type") {
            step.kind = Step::Kind::type;
            step.value = r.word("a text");
        } else if (verb == "wait") {
            step.kind = Step::Kind::wait;
            step.seconds = r.seconds("a duration");
        } else if (verb == "until" || verb == "expect") {
            step.kind = verb == "until" ? Step::Kind::until : Step::Kind::expect;
            step.condition = r.condition();
            // The time-out when none is written. expect gets the value too but takes no within,
            // which done() then rejects.
            step.seconds = 10;
            if (step.kind == Step::Kind::until && r.more()) {
                if (r.word("within") != "within") r.fail("expected within");
                step.seconds = r.seconds("a time-out");
            }
        } else if (verb == "include") {
            auto steps = includedSteps(r, included, playing);
            r.done();
            for (Step& added : steps) {
                // An included file of nothing but set lines leaves the flag down, so more set
                // lines may follow the include.
                playing = playing || added.kind != Step::Kind::set;
                scenario.steps.push_back(std::move(added));
            }
            continue;
        } else if (verb == "battle") {
            // battle LEVEL within SECONDS: the hand plays the battle on the board to its end.
            step.kind = Step::Kind::battle;
            const auto level = number(r.word("a computer level"));
            if (!level || *level < 1 || *level > 7) r.fail("expected a computer level from 1 to 7");
            step.level = int(*level);
            if (r.word("within") != "within") r.fail("expected within");
            step.seconds = r.seconds("a time-out");
        } else if (verb == "walk") {
            // walk to MARKER [below|above|left|right] within SECONDS: by the arrows, along the place's open cells.
            step.kind = Step::Kind::walk;
            if (r.word("to") != "to") r.fail("expected to");
            step.name = r.word("a marker of the place");
            // The side is optional: in walk to Door below within 20 this word is below and the
            // next must be within; without a side it must be within already.
            std::string next = r.word("within, or a side of the marker");
            if (next == "below" || next == "above" || next == "left" || next == "right") {
                step.side = next;
                next = r.word("within");
            }
            if (next != "within") r.fail("expected within");
            step.seconds = r.seconds("a time-out");
        } else if (verb == "chase") {
            // chase NAME within SECONDS: towards the nearest shown object of that name's beginning, until a line shows.
            step.kind = Step::Kind::chase;
            step.name = r.word("the beginning of an object's name");
            if (r.word("within") != "within") r.fail("expected within");
            step.seconds = r.seconds("a time-out");
        } else if (verb == "view") {
            // view PLACE: the camera takes in the whole place, and the console is put away, for a picture of it.
            step.kind = Step::Kind::view;
            step.name = r.word("a place of the town");
        } else if (verb == "shot") {
            step.kind = Step::Kind::shot;
            step.name = r.word("a picture name");
        } else {
            r.fail("unknown step \"" + verb + "\"");
        }
        r.done();
        // A line such as wait 1 raises the flag, so set A 2 after it fails, whereas set lines
        // before it pass.
        playing = playing || step.kind != Step::Kind::set;
        scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

}  // namespace

// The path names the file in errors and is the base for includes; the text itself is not read from
// it here.
Scenario parseScenario(const std::string& text, const std::filesystem::path& file) {
    return parse(text, file, false);
}

Scenario loadScenario(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw StartError(file, 0, "cannot be read");
    return parseScenario(*text, file);
}

}  // namespace felumora::dev
