/*
 * Parses the command line, runs the game with the resulting options and turns failures into exit
 * codes.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    rr::ParseResult parsed = rr::ParseCommandLine(args);
    // Tested before help, so a bad argument given alongside a help request still exits with 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "range-rivals: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(rr::HelpText().c_str(), stdout);
        return 0;
    }
    // A std::exception escaping RunGame would otherwise end in std::terminate.
    try {
        return rr::RunGame(parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "range-rivals: %s\n", e.what());
        return 1;
    }
}
