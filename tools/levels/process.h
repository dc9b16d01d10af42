#pragma once
// Runs another program and collects what it prints, without a shell in between.

#include <string>
#include <vector>

namespace game::levels {

struct ProcessResult {
    int exitCode = -1;   // -1 when it did not exit normally (a signal)
    std::string output;  // standard output and standard error, interleaved
};

// Runs argv[0] (looked up on PATH when it has no slash) with argv and waits for it.
// std::runtime_error naming the program when it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace game::levels
