#pragma once
#include "app/CommandLine.h"

namespace rr {

// Builds the engine and the scene and runs the game until it ends; returns
// the process exit code.
int RunGame(const Options& options);

}  // namespace rr
