/*
 * Turns the command line into driver options, picks the script file or standard input as the
 * source of commands, and hands it to the driver, whose result becomes the exit status. Options
 * are read in one pass, and at most one script path is taken. A bad command line exits with 2,
 * while an unreadable script or a failed run gives EXIT_FAILURE.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "playtest/Driver.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--size WIDTHxHEIGHT] [--seed N] [--remote FILE] [--no-preparations] [SCRIPT]\n"
    "Plays the game without a window, obeying one command a line from SCRIPT or standard input.\n"
    "`level N` on the order screen has the next customer order level N's recipe (from 0).\n";

// Takes text such as `1280x720`, with each side from 16 to 8192. `size` is written only on
// success, so a refused text leaves the caller's value alone.
bool ParseSize(const std::string& text, julienne::Vector2& size) {
    int width = 0, height = 0;
    char separator = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x') return false;
    if (width < 16 || height < 16 || width > 8192 || height > 8192) return false;
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace julienne;
    playtest::Driver::Options options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (argument == "--size" && hasValue && ParseSize(argv[i + 1], options.screenSize)) {
            ++i;
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::atoi(argv[++i]);
        } else if (argument == "--remote" && hasValue) {
            options.remoteConfig = argv[++i];
        } else if (argument == "--no-preparations") {
            options.prepare = false;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        } else if (argument[0] != '-' && scriptPath.empty()) {
            scriptPath = argument;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }

    // Declared outside the block so that the stream is still open while the driver reads from it.
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            Log::Error("playtest: cannot read the script {}", scriptPath);
            return EXIT_FAILURE;
        }
    }
    playtest::Driver driver(options);
    return driver.Run(scriptPath.empty() ? std::cin : file, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
