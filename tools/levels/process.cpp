/*
 * Starts a child process with its output and error streams joined into one pipe, reads that pipe
 * to its end and then collects the exit status. Reading comes before waiting, since a child that
 * fills the pipe would block while its parent waited for it to exit. The pipe ends are owned by
 * scope, so they are closed when an exception leaves the function too.
 */
#include "levels/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace game::levels {
namespace {

// Closes a pipe end when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Resetting to -1 lets the destructor run after an explicit Close without closing a reused
        // descriptor number.
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) throw std::invalid_argument("RunProcess: no program given");
    int ends[2];
    // Close-on-exec keeps children started by other threads from inheriting this pipe; a stray
    // write end would delay the end of file here until that child exited. The dup2 copies made
    // below do not carry the flag.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("Cannot make a pipe: ") + std::strerror(errno));
    }
    Fd readEnd(ends[0]);
    Fd writeEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDERR_FILENO);
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the spawn call, and the list must end in a
    // null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number rather than setting errno.
    if (spawned != 0) throw std::runtime_error("Cannot start " + argv[0] + ": " + std::strerror(spawned));
    // While the parent holds a write end, read would never report end of file.
    writeEnd.Close();

    ProcessResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(readEnd.get(), buffer, sizeof buffer);
        if (read > 0) {
            result.output.append(buffer, static_cast<size_t>(read));
        } else if (read == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace game::levels
