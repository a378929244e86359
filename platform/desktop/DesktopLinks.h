#pragma once
// The desktop's link opener.

#include "platform/io/Links.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace korvel {

/// Opens addresses with the desktop's opener program (xdg-open). The address is one argument of its own, never
/// read by a shell; the program runs on its own and is not waited for. Main thread.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(std::string program = "xdg-open");
    /// Collects openers that have ended; those still running are left to finish alone.
    ~DesktopLinks() override;

protected:
    void launch(const std::string& address) override;

private:
    /// Collects the openers that have ended, without waiting for the others.
    void reap();

    std::string m_program;
    std::vector<pid_t> m_running;
};

} // namespace korvel
