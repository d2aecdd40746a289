/*
 * Answers help, version and bad flags before an engine exists, then builds the engine and runtime,
 * adds the scenes and runs from scene 0. A standard exception thrown along the way ends in one
 * line on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "app/options.h"
#include "common/files.h"
#include "platform/engine/engine.h"
#include "platform/runtime/runtime.h"
#include "scene/scenes.h"

int main(int argc, char** argv) {
    using namespace felumora;
    std::string output;
    const app::Options options = app::parseOptions(argc, argv, output);
    if (options.exitNow) {
        std::fputs(output.c_str(), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }
    try {
        // Declared before the runtime that is built on it, so it is destroyed after it.
        Engine engine;
        Runtime runtime(engine, options.runtime);
        scene::prepare(engine);
        scene::addScenes(engine);
        engine.loadScene(0);
        runtime.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "felumora: %s\n", error.what());
        return 1;
    }
    return 0;
}
