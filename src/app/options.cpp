/*
 * Turns the command line into Options and hands back whatever text there is to print. CLI11
 * reports help, version and mistakes alike by throwing ParseError, so the one handler serves them
 * all and the caller prints.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace felumora::app {

Options parseOptions(int argc, const char* const* argv, std::string& output) {
    Options options;
    CLI::App cli{"Felumora: a cat card-battle adventure in a small town.", "felumora"};
    cli.set_version_flag("--version", std::string(FELUMORA_VERSION));
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Where saves and settings go (default: the user's data folder)");
    cli.add_flag("--handheld", options.runtime.device.handheld, "Behave as a phone, in a window");
    std::ostringstream out, err;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        options.exitNow = true;
        options.exitCode = cli.exit(error, out, err);
        // Help and version end with code 0 and need no more; a real mistake gets the usage after
        // its message.
        if (options.exitCode != 0) err << "\n" << cli.help();
        output = out.str() + err.str();
        if (!output.empty() && output.back() != '\n') output.push_back('\n');
        return options;
    }
    // Without the flag the runtime's own default stays untouched.
    if (!dataDir.empty()) options.runtime.device.dataDir = dataDir;
    return options;
}

}  // namespace felumora::app
