#pragma once
// Runs a command line of an end-to-end test's own (fixed programs, a temporary folder)
// and collects its standard output and exit code.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace e2etest {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
};

inline ProcessResult RunCommand(const std::string& command) {
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace e2etest
