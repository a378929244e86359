#pragma once
// What screens and popups share: a stack of elements (the last is the top), their drawing order among siblings, and
// the move of one order to the top with the others renumbered below it.

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvel::uistack {

/// Sets the sibling index and the element's order; -1 is ignored and a negative index counts as 0.
template <class E>
void setOrder(E& element, int order) {
    if (order == -1) return;
    order = std::max(order, 0);
    element.object().setSiblingIndex(static_cast<std::size_t>(order));
    element.mSortOrder = order;
}

template <class E>
bool holds(const std::vector<Handle<E>>& stack, const E& element) {
    return std::any_of(stack.begin(), stack.end(), [&](const Handle<E>& h) { return h.tryGet() == &element; });
}

/// Removes the element keeping the others' order; answers whether it was there.
template <class E>
bool remove(std::vector<Handle<E>>& stack, const E& element) {
    const auto before = stack.size();
    std::erase_if(stack, [&](const Handle<E>& h) { return h.tryGet() == &element; });
    return stack.size() != before;
}

/// Drops destroyed entries, which a cached element's owner may have removed behind the stack's back.
template <class E>
void prune(std::vector<Handle<E>>& stack) {
    std::erase_if(stack, [](const Handle<E>& h) { return !h.valid(); });
}

/// Takes the element of that order to the top: the deepest of that order is kept, others of it leave the stack; the
/// rest keep their sequence, the deepest keeps its order and each next one gets the previous plus 1. With no
/// element of that order the stack stays as it is.
template <class E>
void moveElementToTopStack(std::vector<Handle<E>>& stack, int order, bool popups, std::string_view name) {
    if (popups)
        Log::info("korvelsdk: popup MoveElementToTopStack {}, order={}", name, order);
    else
        Log::info("korvelsdk: Screen MoveElementToTopStack {}, order={}", name, order);
    prune(stack);
    const auto retained =
        std::find_if(stack.begin(), stack.end(), [&](const Handle<E>& h) { return h->mSortOrder == order; });
    if (retained == stack.end()) return;
    Handle<E> kept = *retained;
    std::vector<Handle<E>> others;
    for (const Handle<E>& h : stack)
        if (h->mSortOrder != order) others.push_back(h);
    stack.clear();
    int next = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i == 0)
            next = others[i]->mSortOrder;
        else
            setOrder(*others[i], ++next);
        stack.push_back(others[i]);
    }
    setOrder(*kept, others.empty() ? kept->mSortOrder : next + 1);
    stack.push_back(kept);
}

} // namespace korvel::uistack
