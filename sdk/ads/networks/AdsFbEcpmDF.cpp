#include "sdk/ads/networks/AdsFbEcpmDF.h"

namespace korvel {

float AdsFbEcpmDF::getDefault(std::string_view) {
    return kUnlisted;
}

} // namespace korvel
