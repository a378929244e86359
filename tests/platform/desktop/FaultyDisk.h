#pragma once
// A SQLite VFS over the system's own that can be made to refuse writes, as a full or read-only disk does. Only writes
// fail: reads and locks go on, so what SQLite does with a real failing disk is what runs.

#include <string>

namespace korvel::testing {

class FaultyDisk {
public:
    static constexpr const char* kName = "korvel-faulty";

    enum class Fault { None, Full, ReadOnly };

    /// Registers the VFS (once per process) and clears any fault.
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void set(Fault fault);
};

} // namespace korvel::testing
