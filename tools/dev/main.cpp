/*
 * Describes four subcommands to the parser, lets it fill the local option variables, then runs the
 * block of the one that was given. Results are printed to standard output, the summary of each as
 * a line of JSON. An exception derived from std::exception ends the run with a message on standard
 * error and exit code 1. The texts command also exits with 1 when it finds problems.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "common/files.h"
#include "tools/dev/drive.h"
#include "tools/dev/duel.h"
#include "tools/dev/sheets.h"
#include "tools/dev/texts.h"

/// The developers' tool: plays the real game from scenarios, without a window. Never shipped.
int main(int argc, char** argv) {
    using namespace felumora;
    CLI::App cli{"Felumora's developer tool.", "felumora-dev"};
    // Exactly one subcommand must be given, so just one of the blocks after parsing runs.
    cli.require_subcommand(1);

    auto* driveCommand = cli.add_subcommand("drive", "Play a scenario file without a window");
    std::string file;
    dev::DriveOptions drive;
    // Stands for not given: the range check keeps a user from passing it, and drive.language then
    // keeps its own default.
    int language = -1;
    std::string dataDir, out = "build/shots";
    driveCommand->add_option("FILE", file, "The scenario")->required();
    driveCommand->add_option("--seed", drive.seed, "The seed of chance");
    driveCommand
        ->add_option("--language", language,
                     "0 Japanese, 1 English, 2 Traditional Chinese, 3 Simplified Chinese, 4 Portuguese")
        ->check(CLI::Range(0, 4));
    driveCommand->add_option("--data-dir", dataDir, "Where saves go (default: a fresh folder)");
    driveCommand->add_option("--out", out, "Where pictures go");
    driveCommand->add_flag("--handheld", drive.handheld, "Behave as a phone");

    auto* textsCommand = cli.add_subcommand("texts", "Check the five languages' text tables");
    std::string tables;
    textsCommand->add_option("--tables", tables, "The folder of the tables (default: the game's own)");

    auto* sheetsCommand = cli.add_subcommand("sheets", "Paint contact sheets of the art");
    std::string sheetsOut;
    sheetsCommand->add_option("--out", sheetsOut, "Where the sheets go")->required();
    auto* duelCommand = cli.add_subcommand("duel", "Play the computer against itself on generated decks");
    dev::DuelOptions duel;
    duelCommand->add_option("--games", duel.games, "How many battles")->check(CLI::Range(1, 1000000));
    duelCommand->add_option("--seed", duel.seed, "The seed of chance");
    duelCommand->add_option("--a", duel.a, "Level of the first computer, 0 to 7")->check(CLI::Range(0, 7));
    duelCommand->add_option("--b", duel.b, "Level of the second computer, 0 to 7")->check(CLI::Range(0, 7));

    // Fills the variables bound above by reference, so none of them holds the user's choice before
    // this. On a parse error or --help the macro returns from main itself.
    CLI11_PARSE(cli, argc, argv);

    try {
        if (*driveCommand) {
            if (language >= 0) drive.language = language;
            drive.out = out;
            // Without a folder of its own, a scenario starts from a fresh, empty one that nothing else has used
            // and that goes again however the run ends, so that no earlier run's save can change what it sees.
            std::string fresh;
            if (dataDir.empty()) {
                // mkdtemp replaces the six X in place, so the path must sit in a writable string,
                // and fresh holds the real name afterwards.
                fresh = (std::filesystem::temp_directory_path() / "felumora-drive-XXXXXX").string();
                if (::mkdtemp(fresh.data()) == nullptr) throw std::runtime_error("cannot make a folder for saves");
            }
            // Serves as a scope guard and owns no memory: its deleter removes the folder when the
            // block is left, also by an exception from loading or driving. With --data-dir the
            // pointer is null, the deleter does not run and the user's folder stays. fresh is
            // declared earlier, so it still exists when the deleter reads it.
            const std::unique_ptr<const std::string, void (*)(const std::string*)> cleanup(
                dataDir.empty() ? &fresh : nullptr, [](const std::string* folder) {
                    // The overload with an error code does not throw for a failed removal, which
                    // would end the program from within a destructor.
                    std::error_code ignored;
                    std::filesystem::remove_all(*folder, ignored);
                });
            drive.dataDir = dataDir.empty() ? std::filesystem::path(fresh) : std::filesystem::path(dataDir);
            const auto scenario = dev::loadScenario(file);
            const auto result = dev::drive(scenario, drive);
            std::printf("{\"scenario\": \"%s\", \"steps\": %d, \"frames\": %ld, \"shots\": %d}\n", file.c_str(),
                        result.steps, result.frames, result.shots);
        }
        if (*duelCommand) std::printf("%s\n", dev::duelJson(dev::duel(duel)).c_str());
        if (*textsCommand) {
            const auto report = dev::checkTexts(tables.empty() ? textTableFolder() : std::filesystem::path(tables));
            for (const auto& problem : report.problems) std::printf("%s\n", problem.c_str());
            std::printf("{\"languages\":%d,\"entries\":%d,\"problems\":%zu}\n", report.languages, report.entries,
                        report.problems.size());
            if (!report.problems.empty()) return 1;
        }
        if (*sheetsCommand) {
            const auto cards = dev::writeCardSheet(assetFolder() / "art", sheetsOut);
            std::printf("{\"cards\":%d,\"distinct_cards\":%d}\n", cards.cards, cards.distinctCards);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "felumora-dev: %s\n", error.what());
        return 1;
    }
    return 0;
}
