#include "sdk/core/DownLoadUtil.h"

namespace korvel {

Handle<DownLoadUtil> DownLoadUtil::Instance;

void DownLoadUtil::onCreate() {
    if (!Instance) Instance = this;
}

} // namespace korvel
