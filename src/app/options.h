#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace felumora::app {

/// What the command line asks of the game.
struct Options {
    RuntimeOptions runtime;
    bool exitNow = false;  // --help or --version answered
    int exitCode = 0;
};

/// Reads the flags. Help and version print and ask to exit; an unknown flag prints the usage and fails.
Options parseOptions(int argc, const char* const* argv, std::string& output);

}  // namespace felumora::app
