// Entry point of the game.
#include "app/launch_options.h"

int main(int argc, char** argv) {
    const auto outcome = game::ParseLaunchOptions(argc, argv);
    if (!outcome.options) return outcome.exitCode;
    return 0;
}
