#pragma once
// Easing curves for tweens: each maps the share of a tween's time that has passed, 0 to 1, to the share of the way
// that it has gone. Back and elastic curves overshoot on purpose.

namespace korvel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve's value at t, which is clamped to [0, 1] first.
float ease(Ease curve, float t);

} // namespace korvel
