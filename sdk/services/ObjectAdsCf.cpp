#include "sdk/services/ObjectAdsCf.h"

#include "sdk/core/GameHelper.h"

namespace korvel {

bool ObjectAdsCf::checkFlagVn() const {
    return (GameHelper::getFlagVn() & full2Flag4VN) != 0;
}

} // namespace korvel
