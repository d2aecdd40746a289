/*
 * Runs checkTexts over a small folder of faulty tables and looks for each expected problem by its
 * file and wording.
 */
#include "tools/dev/texts.h"

#include <gtest/gtest.h>

#include "common/files.h"

namespace felumora::dev {
namespace {

TEST(TextCheck, NamesEveryFaultAPlayerWouldSee) {
    // The tests run in the source tree.
    const auto folder = textTableFolder().parent_path().parent_path().parent_path() / "tests/tools/texts";
    const auto report = checkTexts(folder);
    EXPECT_EQ(report.languages, 5);
    // Both parts must occur in the same problem, so a match of the file in one and of the wording
    // in another does not count.
    auto found = [&](const std::string& file, const std::string& what) {
        for (const auto& problem : report.problems)
            if (problem.find(file) != std::string::npos && problem.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(found("ja.toml:", "other.5: reads as English"));
    EXPECT_FALSE(found("ja.toml", "vsNORA.0"));  // Japanese has no such piece
    EXPECT_TRUE(found("zh-TW.toml:", "other.4: a colour is never closed"));
    EXPECT_TRUE(found("zh-CN.toml:", "other.5: takes"));
    EXPECT_TRUE(found("pt-BR.toml:", "other.5: reads as English"));
    EXPECT_FALSE(found("pt-BR.toml", "other.4"));
    // With four faults found above, a total of four rules out any other report.
    EXPECT_EQ(report.problems.size(), 4u) << ::testing::PrintToString(report.problems);
}

}  // namespace
}  // namespace felumora::dev
