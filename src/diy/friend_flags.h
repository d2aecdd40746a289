#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/script/refs.h"

namespace felumora::diy {

/// What a flag string says of entries `first` onwards, one per friend code: the code plus 16 for a "1", the
/// code itself for a "0", nothing for any other character or for an entry past the end of the string.
std::vector<std::optional<float>> flagValues(std::string_view flags, std::span<const float> codes, int first = 0);

/// The flag string with the flag of the first entry whose friend code is `code` set to `mark`. Nothing when
/// the string does not have exactly one character per code, or when no code matches.
std::optional<std::string> withFlag(std::string_view flags, std::span<const float> codes, float code, char mark);

/// In the whole flag string, the two rat friends come at characters 12 and 13 and the two dog friends at 14
/// and 15.
inline constexpr int ratFlags = 12;
inline constexpr int dogFlags = 14;

/// Keeps a text of "0"/"1" flags, one per friend code of the scene, in step with one number variable per
/// entry: an entry's variable holds its friend code while its flag is "0" and the code plus 16 once it is "1".
/// A copy with only the two rat or the two dog entries loads just those out of the whole string. Every
/// variable is read and written globally; a string that does not fit the arrays changes nothing.
class str2rob : public Component {
public:
    FELUMORA_COPYABLE(str2rob)

    std::vector<VariableRef> stickerPAWOcodes;  // the entries' number variables, in flag order
    std::vector<float> PAWOcodes;               // the entries' friend codes, in flag order
    VariableRef str2robCODE;                    // the flag string
    VariableRef str2robcheckpawo;               // one entry's flag value, for marking and unmarking

    // Working copies, kept for a look in the scene.
    std::string inputString, inputString1314, inputString1516;
    float checkpawoValue = 0;

    /// Loads every flag into its entry's variable.
    void str2robGO();
    /// Loads the rat flags (characters 12 and 13) into a two-entry copy.
    void str2robGO_rat();
    /// Loads the dog flags (characters 14 and 15) into a two-entry copy.
    void str2robGO_dog();
    /// Marks the entry whose code is in `str2robcheckpawo` as a friend, and raises that value by 16.
    void str2rob_pawo();
    /// Takes the mark off the entry whose flag value is in `str2robcheckpawo`, and lowers that value by 16.
    void rob2str_pawo();

private:
    std::optional<std::string> flags();
    void loadPair(int first, std::string& copy);
    void load(std::string_view flags, int first);
    void mark(float code, char flag, float stored);
};

}  // namespace felumora::diy
