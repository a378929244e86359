/*
 * Starts the opener program as a separate process for each address and keeps its process id until
 * its exit status is collected. reap() runs before each launch and on destruction, so ended
 * children do not pile up as zombies and the caller never waits for one.
 */
#include "platform/desktop/DesktopLinks.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ; // NOLINT: the POSIX process environment

namespace korvel {

DesktopLinks::DesktopLinks(std::string program) : m_program(std::move(program)) {}

DesktopLinks::~DesktopLinks() {
    reap();
}

void DesktopLinks::launch(const std::string& address) {
    reap();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener's chatter stays off standard output, which velmora-drive uses for its answers.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv takes pointers to writable text, hence the copies.
    std::string program = m_program;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (failed) {
        Log::error("could not start {} to open a link: {}", m_program, std::strerror(failed));
        return;
    }
    m_running.push_back(child);
}

void DesktopLinks::reap() {
    std::erase_if(m_running, [this](pid_t child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        // With WNOHANG, 0 means still running, so the id is kept. An error drops it, as there is
        // no status to collect.
        if (done == 0) return false;
        if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::warning("{} could not open a link (exit code {})", m_program, WEXITSTATUS(status));
        return true;
    });
}

} // namespace korvel
