#pragma once
// The command line of triform-bundle:
//
//   triform-bundle pack SRC -o OUT [--lz4-above BYTES]
//   triform-bundle dump BUNDLE
//
// Exit codes: 0 done, 1 the input is bad (the reason on err), 2 a bad command line.

#include <ostream>

namespace game::bundle {

int RunBundleTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace game::bundle
