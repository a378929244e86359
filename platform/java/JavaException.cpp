/*
 * Joins class and message for what(), and keeps each separately for callers to read.
 */
#include "platform/java/JavaException.h"

namespace korvel {

JavaException::JavaException(std::string_view javaClass, std::string_view message)
    : std::runtime_error(std::string(javaClass) + ": " + std::string(message)), m_javaClass(javaClass),
      m_javaMessage(message) {}

} // namespace korvel
