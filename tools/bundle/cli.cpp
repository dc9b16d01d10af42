/*
 * Parses the command line, runs pack or dump, and turns the outcome into an exit code: 0 for
 * success or help, 2 for a bad command line, 1 when the work itself fails. Results go to the first
 * stream passed in and failures of the work to the second.
 */
#include "bundle/cli.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>

#include "bundle/dump.h"
#include "bundle/pack.h"
#include "engine/core/log.h"

namespace game::bundle {

int RunBundleTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Builds the game's config bundle from JSON sources, and prints one as JSON.",
                 "triform-bundle"};
    // Exactly one subcommand must be given, so below, whatever is not pack is dump.
    app.require_subcommand(1);

    std::filesystem::path src;
    std::filesystem::path output;
    uint32_t lz4_above = 0;
    CLI::App* pack = app.add_subcommand("pack", "Build a bundle from the .json files below SRC");
    pack->add_option("SRC", src, "a folder of JSON sources, or one source file")->required();
    pack->add_option("-o,--output", output, "the bundle file to write")->required();
    CLI::Option* lz4_option =
        pack->add_option("--lz4-above", lz4_above, "store bodies longer than BYTES LZ4-compressed");

    std::filesystem::path bundle;
    CLI::App* dump = app.add_subcommand("dump", "Print a bundle as one JSON document");
    dump->add_option("BUNDLE", bundle, "the bundle file")->required();

    try {
        // Fills the local variables bound to the options above.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is a parse "error" that exits 0.
        return app.exit(error, out, err) == 0 ? 0 : 2;
    }

    // The loader's progress lines would only clutter the tool's output.
    engine::Logger::SetThreshold(engine::LogLevel::Warning);
    try {
        if (pack->parsed()) {
            // The count tells an absent option from an explicit 0: --lz4-above 0 compresses every
            // non-empty body that asks for no format, while no option compresses none of those.
            const std::optional<uint32_t> threshold =
                lz4_option->count() > 0 ? std::optional<uint32_t>(lz4_above) : std::nullopt;
            const PackSummary summary = Pack(src, output, threshold);
            out << output.string() << ": " << summary.entries << " entries, " << summary.bytes
                << " bytes\n";
        } else {
            // The whole document is built before the first write, so a failing dump leaves no
            // partial JSON in the output.
            out << DumpBundle(bundle).dump(2) << "\n";
        }
        return 0;
    } catch (const std::exception& error) {
        err << "triform-bundle: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace game::bundle
