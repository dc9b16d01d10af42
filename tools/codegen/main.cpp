// triform-codegen: turns the schema file into the generated structure classes, their
// enumerations and the class registry.
//
//   triform-codegen data/schema/config.json src/generated

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "codegen/emitters.h"
#include "codegen/output.h"
#include "codegen/schema.h"
#include "engine/platform/file_io.h"

// Runs read, parse, generate and write in that order. All texts exist in memory before the folder
// is touched, so a schema error writes nothing.
int main(int argc, char** argv) {
    CLI::App app{"Generates the structure classes and the class registry from a schema file."};
    std::filesystem::path schema_path;
    std::filesystem::path out_dir;
    app.add_option("schema", schema_path, "the schema file (JSON)")->required();
    app.add_option("out_dir", out_dir, "the folder of the generated files")->required();
    // Returns from main by itself on bad arguments or a help request, with the exit code CLI11
    // chooses.
    CLI11_PARSE(app, argc, argv);

    try {
        std::string text;
        const engine::IoResult read = engine::ReadWholeFile(schema_path, text, engine::kMaxTemplateBytes);
        // Turns a failed read into an exception, so it shares the handler and exit code 1 with
        // schema and output errors.
        if (!read.Ok()) throw std::runtime_error(read.message);
        // Only the file name is passed, so the generated banners do not depend on the folder the
        // schema was read from.
        const codegen::Schema schema = codegen::ParseSchema(text, schema_path.filename().string());
        const codegen::WriteSummary summary =
            codegen::WriteGeneratedFiles(codegen::GenerateFiles(schema), out_dir);
        std::cout << out_dir.string() << ": " << summary.written << " written, "
                  << summary.unchanged << " unchanged, " << summary.removed << " removed\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "triform-codegen: " << error.what() << "\n";
        return 1;
    }
}
