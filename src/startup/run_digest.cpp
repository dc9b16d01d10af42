/*
 * Writes one hashed line for each call of a render hook, so that two runs can be compared line by
 * line. The constructor opens the file and registers the hook; WriteFrame then feeds the clock,
 * random state, bodies and session into a fresh Digest, in that order.
 */
#include "startup/run_digest.h"

#include <cstdio>
#include <stdexcept>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/core/digest.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace game {
namespace {

void AddSession(engine::Digest& digest) {
    const G* root = G::Instance();
    const GameLoop* loop = root ? root->Game() : nullptr;
    const Session* session = loop ? loop->Session() : nullptr;
    // Hashed even when false, so a missing session leaves its own mark.
    digest.Add(session != nullptr);
    if (!session) return;
    digest.Add(session->EarnedCoins());
    const engine::GameObject* holder = session->LevelHolder();
    digest.Add(holder ? std::string_view(holder->name()) : std::string_view());
    if (const engine::GameObject* player = session->Player()) {
        digest.Add(player->transform().position());
        digest.Add(player->activeInHierarchy());
    }
}

}  // namespace

RunDigest::RunDigest(engine::Engine& engine, const std::filesystem::path& path) : out_(path) {
    if (!out_) throw std::runtime_error("The run's digest cannot be written to " + path.string() + ".");
    // The hook holds this, so the object must stay alive and unmoved while the engine can call it.
    engine.AddRenderHook([this] { WriteFrame(); });
}

void RunDigest::WriteFrame() {
    engine::Digest digest;
    digest.Add(engine::Time::timeAsDouble());
    const engine::Random::State random = engine::Random::GetState();
    digest.Add(random);
    engine::PhysicsWorld::Current().AddBodiesTo(digest);
    AddSession(digest);
    // Sixteen hex digits and the closing null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(digest.value()));
    out_ << "frame " << engine::Time::frameCount() << ' ' << hash << '\n';
}

}  // namespace game
