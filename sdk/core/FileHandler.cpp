/*
 * Reads, writes, checks and deletes whole files by path. Each call opens and closes its own stream
 * and failures are thrown, so callers need to catch them.
 */
#include "sdk/core/FileHandler.h"

#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace korvel {

// The folder must already exist. Old content is cut off on opening, so a write that fails halfway
// leaves a partial file.
void FileHandler::writeBytes(const std::string& path, const std::string& data) {
    Log::info("korvelsdk: writeBytes path=" + path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
    // A full disk shows only when the bytes go out, so that is checked too.
    if (!out.write(data.data(), static_cast<std::streamsize>(data.size())) || !out.flush())
        throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

std::string FileHandler::readBytes(const std::string& path) {
    Log::info("korvelsdk: readBytes path=" + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
    std::ostringstream content;
    // For an empty file this sets the fail bit on content, but str() still gives an empty string.
    content << in.rdbuf();
    return content.str();
}

bool FileHandler::isExist(const std::string& path) {
    return std::filesystem::exists(path);
}

void FileHandler::deleteFile(const std::string& path) {
    // A missing file is no error; other failures throw.
    std::filesystem::remove(path);
}

} // namespace korvel
