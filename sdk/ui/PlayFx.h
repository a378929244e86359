#pragma once
// Three particle effects that buttons and animation events of a scene can start.

#include "platform/render/Particles.h"
#include "platform/scene/Component.h"

namespace korvel {

class PlayFx : public Component {
public:
    Handle<Particles> fx1;
    Handle<Particles> fx2;
    Handle<Particles> fx3;

    void PlayFx1() { play(fx1); }
    void PlayFx2() { play(fx2); }
    void PlayFx3() { play(fx3); }

private:
    static void play(const Handle<Particles>& fx) {
        if (auto* particles = fx.tryGet()) particles->play();
    }
};

} // namespace korvel
