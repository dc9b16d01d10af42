// triform-bundle: builds the game's config bundle from the JSON sources in data/config,
// and prints a bundle back as JSON.
//
//   triform-bundle pack data/config -o packed_bundle.bytes --lz4-above 256
//   triform-bundle dump packed_bundle.bytes

#include <iostream>

#include "bundle/cli.h"

int main(int argc, char** argv) { return game::bundle::RunBundleTool(argc, argv, std::cout, std::cerr); }
