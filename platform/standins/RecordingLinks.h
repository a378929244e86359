#pragma once
// The link opener of tests and velmora-drive.

#include "platform/io/Links.h"

#include <string>
#include <vector>

namespace korvel {

/// Opens nothing: keeps each address that passed the check, in order, for tests to read. Main thread.
class RecordingLinks final : public Links {
public:
    [[nodiscard]] const std::vector<std::string>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

protected:
    void launch(const std::string& address) override { m_opened.push_back(address); }

private:
    std::vector<std::string> m_opened;
};

} // namespace korvel
