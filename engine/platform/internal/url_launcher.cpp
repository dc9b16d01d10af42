/*
 * Checks that a text is a web address and starts a launcher program with it. The two steps are
 * separate: LaunchWithArgument passes its url on unchecked, so a caller that needs the check runs
 * IsWebAddress first. Each successful start leaves a detached thread behind that waits for the
 * child.
 */
#include "engine/platform/internal/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// Only text is lowered, so prefix must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Waits for the launcher on a thread of its own: it may stay until the browser closes,
// and the game must neither block on it nor leave it a zombie.
void ReapInBackground(pid_t child) {
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, which is then repeated; any other error ends the
        // thread.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool LaunchWithArgument(const std::string& program, const std::string& url, std::string& error) {
    std::string programArg = program;
    std::string urlArg = url;
    // argv needs writable, null-terminated strings, hence the two copies.
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number, so the message uses result and not errno.
    const int result = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        error = "cannot start '" + program + "': " + std::strerror(result);
        return false;
    }
    ReapInBackground(child);
    return true;
}

}  // namespace engine
