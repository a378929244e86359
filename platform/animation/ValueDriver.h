#pragma once
// Drives a value between a start and an end through a getter and a setter, mixing them linearly.

#include "platform/animation/TweenState.h"

#include <functional>
#include <optional>

namespace korvel {

template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(const T&)> setter, T to, std::optional<T> from = {})
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_to(to), m_from(from) {}

    void begin(bool relative) override {
        m_start = m_from ? *m_from : m_getter();
        m_end = relative ? m_start + m_to : m_to;
    }
    void apply(float eased, float, std::vector<int>&) override { m_setter(m_start + (m_end - m_start) * eased); }

private:
    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_to;
    std::optional<T> m_from;
    T m_start{};
    T m_end{};
};

} // namespace korvel
