#pragma once
// Whole files by path, for code that keeps its own files. Errors of the file system reach the caller.

#include <string>

namespace korvel {

class FileHandler {
public:
    static void writeBytes(const std::string& path, const std::string& data);
    [[nodiscard]] static std::string readBytes(const std::string& path);
    [[nodiscard]] static bool isExist(const std::string& path);
    static void deleteFile(const std::string& path);
};

} // namespace korvel
