// triform-save: prints a save file as JSON and writes one from JSON, for support and
// for testing saves by hand.
//
//   triform-save dump FILE (--secret S | --device-secret [--data-dir DIR])
//   triform-save pack JSON_FILE -o FILE (--secret S | --device-secret [--data-dir DIR])
//
// The cipher's salt and vector follow TRIFORM_SAVE_SALT and TRIFORM_SAVE_IV like the
// game's. pack writes a new file into a folder that exists or replaces a regular file,
// nothing else. Any failure prints its reason, naming the file, on stderr and exits 1.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file_io.h"
#include "generated/autogen_bundle.h"
#include "save/game_data.h"
#include "save/persister.h"
#include "save/record_json.h"
#include "save/save_files.h"
#include "save/save_keys.h"

namespace {

// Each subcommand gets its own instance, so the options of dump and pack do not share values.
struct SecretOptions {
    std::string secret;
    bool device_secret = false;
    std::string data_dir;
};

// CLI11 keeps references to the fields of options and fills them during the parse, so the object
// must outlive it. In main it is a local declared before the parse.
void AddSecretOptions(CLI::App& command, SecretOptions& options) {
    auto* secret =
        command.add_option("--secret", options.secret, "The save's secret")->type_name("S");
    auto* device = command.add_flag("--device-secret", options.device_secret,
                                    "Use this machine's own save secret");
    // Giving both options is a usage error, so SecretOf never has to choose between two secrets.
    secret->excludes(device);
    command
        .add_option("--data-dir", options.data_dir,
                    "Data folder of --device-secret (default $XDG_DATA_HOME/triform)")
        ->needs(device);
}

// The data folder has to be configured before DeviceSecret is called. With a given secret, the
// application is not configured at all.
std::string SecretOf(const SecretOptions& options) {
    if (!options.device_secret) return options.secret;
    engine::ApplicationConfig config;
    config.dataDir = options.data_dir;
    engine::Application::Configure(config);
    return game::GameData::DeviceSecret();
}

int Fail(const std::string& message) {
    std::cerr << "triform-save: " << message << "\n";
    return 1;
}

// Why the save may not be written to file, or "": the tool writes a new file into a
// folder that exists, or replaces a regular file, never a device, a link or a folder.
std::string OutputRefusal(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return file.string() + ": the folder " + folder.string() + " does not exist";
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) return file.string() + ": exists and is not a regular file";
    return {};
}

int Dump(const std::string& file, const std::string& secret) {
    game::DataSave save;
    const game::PersistError result =
        game::Persister::LoadFromFile(save, file, secret, &game::AutogenBundle::createById);
    if (!result.IsOk()) return Fail(file + ": " + result.ToString());
    std::cout << game::SaveToJson(save).dump(2) << "\n";
    return 0;
}

int Pack(const std::string& json_file, const std::string& file, const std::string& secret) {
    std::string text;
    const engine::IoResult read = engine::ReadWholeFile(json_file, text, game::save_files::kMaxSaveFileBytes * 4);
    if (!read.Ok()) return Fail(read.message);
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return Fail(json_file + ": not valid JSON");
    if (const std::string refusal = OutputRefusal(file); !refusal.empty()) return Fail(refusal);
    game::DataSave save;
    try {
        save = game::SaveFromJson(json);
    } catch (const game::RecordJsonError& error) {
        return Fail(json_file + ": " + error.what());
    }
    const game::PersistError result = game::Persister::SaveToFile(save, file, secret);
    if (!result.IsOk()) return Fail(result.ToString());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Prints a Triform save file as JSON, or writes one from JSON.", "triform-save"};
    // Exactly one subcommand must be given. The choice after the parse relies on this: if it is
    // not dump, it is pack.
    cli.require_subcommand(1);

    std::string dump_file;
    SecretOptions dump_secret;
    auto* dump = cli.add_subcommand("dump", "Print the save FILE as JSON on stdout");
    dump->add_option("FILE", dump_file, "The save file")->required();
    AddSecretOptions(*dump, dump_secret);

    std::string json_file;
    std::string out_file;
    SecretOptions pack_secret;
    auto* pack = cli.add_subcommand("pack", "Write a save file from JSON");
    pack->add_option("JSON_FILE", json_file, "The save as JSON, as dump prints it")->required();
    pack->add_option("-o", out_file, "The save file to write")->type_name("FILE")->required();
    AddSecretOptions(*pack, pack_secret);

    // This macro returns from main on a usage error or a help request, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    engine::Logger::SetThreshold(engine::LogLevel::Warning);
    try {
        // Called for its effect before either command starts, so an exception from it is reported
        // before a save is read or written.
        game::SaveKeys::Current();
        if (dump->parsed()) return Dump(dump_file, SecretOf(dump_secret));
        return Pack(json_file, out_file, SecretOf(pack_secret));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
