// The objects Save hands out, made here because this is the layer that knows all three.

#include <memory>

#include "app/player_progress.h"
#include "market/buffs.h"
#include "market/inventory.h"
#include "save/save.h"

namespace game {

namespace {

struct Holder {
    // Members are made in declaration order: progress, inventory, buffs.
    PlayerProgress progress;
    Inventory inventory;
    Buffs buffs;
};

std::unique_ptr<Holder>& TheHolder() {
    static std::unique_ptr<Holder> holder;
    return holder;
}

Holder& Made() {
    std::unique_ptr<Holder>& holder = TheHolder();
    if (!holder) holder = std::make_unique<Holder>();
    return *holder;
}

}  // namespace

PlayerProgress& Save::Progress() { return Made().progress; }

Inventory& Save::Inventory() { return Made().inventory; }

Buffs& Save::Buffs() { return Made().buffs; }

void Save::Reset() { TheHolder().reset(); }

}  // namespace game
