/*
 * Checks a component that keeps one flag character per friend in a text variable and mirrors it in
 * number variables. A friend whose flag is 0 has its plain code as value, and one whose flag is 1
 * has the code plus 16, so 5 becomes 21. Loading goes from the text to the numbers. Marking and
 * unmarking go the other way, through a check variable that names the friend and is changed along
 * with the text. The fixture declares all these variables, and the tests compare them after each
 * call.
 */
#include "diy/friend_flags.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora::diy {
namespace {

struct FriendFlags : ::testing::Test {
    Engine engine;
    str2rob& flags = engine.scene().create("flags").add<str2rob>();

    /// Entries with these friend codes, their variables "v0", "v1"... starting at -1, and the flag string.
    void entries(std::vector<float> codes, const std::string& string) {
        // Codes and variables are parallel arrays: entry i of one belongs to entry i of the other.
        flags.PAWOcodes = codes;
        flags.stickerPAWOcodes.clear();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::string name = "v" + std::to_string(i);
            // Tests call this several times on one engine. The cases that expect -1 rely on the
            // start value being put back here.
            engine.variables().declare(name, Value(-1.0f));
            flags.stickerPAWOcodes.push_back(VariableRef::global(name));
        }
        engine.variables().declare("flags", Value(string));
        flags.str2robCODE = VariableRef::global("flags");
        engine.variables().declare("check", Value(0.0f));
        flags.str2robcheckpawo = VariableRef::global("check");
    }
    std::vector<float> values() {
        std::vector<float> all;
        // Every entry's variable must exist, as the read is dereferenced unchecked.
        for (const auto& entry : flags.stickerPAWOcodes) all.push_back(asNumber(*entry.Read(engine)));
        return all;
    }
    std::string string() { return asText(*engine.variables().read("flags")); }
    float check() { return asNumber(*engine.variables().read("check")); }
    void setCheck(float value) { engine.variables().write("check", Value(value)); }
};

TEST_F(FriendFlags, LoadsEachFlagIntoItsEntrysValue) {
    const struct {
        std::string string;
        std::vector<float> values;
    } cases[] = {
        {"0100", {3, 21, 6, 9}},   {"1111", {19, 21, 22, 25}},
        {"0x1?", {3, -1, 22, -1}},  // other characters leave their entry
        {"01001", {3, 21, 6, 9}},   // a longer string still loads
        {"é100", {-1, 21, 6, 9}},   // one character, whatever its bytes
        {"010", {-1, -1, -1, -1}},  // too short: nothing
    };
    for (const auto& c : cases) {
        entries({3, 5, 6, 9}, c.string);
        flags.str2robGO();
        EXPECT_EQ(values(), c.values) << c.string;
    }
    entries({3, 5, 6, 9}, "0100");
    // Three codes now face four variables. The text is still valid, so only the unequal lengths
    // can stop the load.
    flags.PAWOcodes.pop_back();
    flags.str2robGO();
    EXPECT_EQ(values(), (std::vector<float>{-1, -1, -1, -1})) << "arrays of different lengths";
}

TEST_F(FriendFlags, MarkingAndUnmarkingGoThroughTheCheckedValue) {
    entries({3, 5, 6, 9}, "0100");
    // Code 6 is the third entry, so the third character is set and the check value becomes 6 + 16
    // = 22. Unmarking finds the entry by 22 and undoes both.
    setCheck(6);
    flags.str2rob_pawo();
    EXPECT_EQ(string(), "0110");
    EXPECT_EQ(check(), 22);
    flags.rob2str_pawo();
    EXPECT_EQ(string(), "0100");
    EXPECT_EQ(check(), 6);

    setCheck(7);  // no friend has this code
    flags.str2rob_pawo();
    EXPECT_EQ(string(), "0100");
    EXPECT_EQ(check(), 7);

    entries({5, 5}, "00");
    setCheck(5);
    flags.str2rob_pawo();
    EXPECT_EQ(string(), "10") << "only the first entry with the code";
}

// Loading accepts a text that is too long, but changing one does not.
TEST_F(FriendFlags, MarkingNeedsExactlyOneCharacterPerCode) {
    for (const std::string string : {"01000", "010", ""}) {
        entries({3, 5, 6, 9}, string);
        setCheck(6);
        flags.str2rob_pawo();
        // 21 is the marked value of code 5, a friend on the list, so the wrong length alone keeps
        // the call from acting.
        setCheck(21);
        flags.rob2str_pawo();
        // The loop variable hides the fixture's method of the same name, hence this->.
        EXPECT_EQ(this->string(), string);
        EXPECT_EQ(check(), 21);
    }
}

TEST_F(FriendFlags, RatAndDogEntriesReadTheirPairOfTheWholeString) {
    // The first twelve characters are for others. The rat pair is at 12 and 13, the dog pair at 14
    // and 15, so 14 characters are enough for the rat but the dog needs all 16.
    const std::string whole =
        "000000000000"
        "10"
        "01";
    const struct {
        std::string string;
        bool dog;
        std::vector<float> values;
    } cases[] = {
        {whole, false, {56, 40}},
        {whole, true, {40, 56}},
        {whole.substr(0, 13), false, {-1, -1}},
        {whole.substr(0, 14), false, {56, 40}},
        {whole.substr(0, 15), true, {-1, -1}},
    };
    for (const auto& c : cases) {
        entries({40, 40}, c.string);
        c.dog ? flags.str2robGO_dog() : flags.str2robGO_rat();
        EXPECT_EQ(values(), c.values) << c.string << (c.dog ? " dog" : " rat");
    }
    entries({40, 40, 40}, whole);
    flags.str2robGO_rat();
    flags.str2robGO_dog();
    EXPECT_EQ(values(), (std::vector<float>{-1, -1, -1})) << "a pair operation needs a pair";
}

TEST_F(FriendFlags, MissingVariablesChangeNothing) {
    // The fields are set by hand because entries() would declare the variables that have to be
    // missing here.
    flags.PAWOcodes = {3};
    flags.stickerPAWOcodes = {VariableRef::global("none")};
    flags.str2robCODE = VariableRef::global("absent");
    flags.str2robcheckpawo = VariableRef::global("absent too");
    flags.str2robGO();
    flags.str2robGO_rat();
    flags.str2rob_pawo();
    flags.rob2str_pawo();
    entries({3}, "1");
    flags.stickerPAWOcodes = {VariableRef::global("none")};
    flags.str2robGO();
    // The empty text does not have the one character that the single code needs, so the number
    // must stay as it is.
    engine.variables().write("flags", Value(1.0f));  // not a text: reads as the empty one
    flags.str2rob_pawo();
    EXPECT_EQ(asNumber(*engine.variables().read("flags")), 1.0f);
}

}  // namespace
}  // namespace felumora::diy
