#pragma once
// The names of the track's templates that come in families, and the choice doors with their money and icons.

#include "platform/render/MeshBuilder.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

std::string moneyTemplate(int amount);   // "Money10"
std::string debtTemplate(int amount);    // "Debt50"
std::string clothesTemplate(int outfit); // "Clothes3"

/// One kind of choice door; the kinds follow the order of SelectObject's NameObject.
struct DoorKind {
    std::string_view name; // "Book"
    int money;             // what running through it does
    void (*icon)(korvel::MeshBuilder&);
};
std::span<const DoorKind> doorKinds();
std::string doorTemplate(const DoorKind& kind); // "Door_Book"

void registerPickups();
void registerObstacles();
void registerTrolls();

} // namespace velmora
