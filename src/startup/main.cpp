// Entry point of the game.
#include <exception>
#include <iostream>

#include "save/save_keys.h"
#include "startup/game_runner.h"
#include "startup/launch_options.h"

int main(int argc, char** argv) {
    const auto outcome = game::ParseLaunchOptions(argc, argv);
    if (!outcome.options) return outcome.exitCode;
    try {
        // A bad save key setting stops the game here, before anything is saved with it.
        game::SaveKeys::Current();
        return game::RunGame(*outcome.options);
    } catch (const std::exception& error) {
        std::cerr << "triform: " << error.what() << "\n";
        return 1;
    }
}
