// Writes the seed corpora of the sync_read and configs_load targets: every generated
// class's default body, a few filled ones (nested lists, polymorphic items, enumeration
// lists), and bundles holding them in each stored form. Run it with the corpus folder:
//   make_seeds fuzz/corpus
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/config/bundle_writer.h"
#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "save/hash.h"

namespace {

using game::config_test::Bytes;
using game::config_test::TestRow;

// Binary mode keeps the bytes untranslated, and truncating lets a second run replace an older,
// longer seed without leaving its tail behind.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

game::ConfGameLevels FilledLevels() {
    game::ConfGameLevels levels;
    levels.id = 1;
    levels.strid = "@game_levels";
    // The values differ in width: 3 and 200 fit in one byte, while 70000 does not fit in two.
    levels.original = std::vector<uint32_t>{3, 200, 70000};
    levels.originalPattern.sequence =
        std::vector<game::EnumLevelType>{game::EnumLevelType::COMMON, game::EnumLevelType::BOSS};
    levels.customPatterns.emplace(1);
    // Two entries, of which the first keeps its defaults and the second gets an ID below, so one
    // list holds both a default and a changed item.
    levels.levels = std::vector<game::ConfLevelData>(2);
    (*levels.levels)[1].levelID = 9;
    return levels;
}

game::ConfBaseShop FilledShop() {
    game::ConfBaseShop shop;
    shop.id = 2;
    shop.strid = "@shop/skins";
    auto item = std::make_shared<game::ConfBaseShopItem>();
    item->price = 150;
    // This path is 51 bytes long.
    item->previewPath = "objects/preview/a-path-longer-than-thirty-two-bytes";
    auto skin = std::make_shared<game::ConfSkinShopItem>();
    skin->grade = game::EnumGrade::LEGENDARY;
    // The list is typed by the base class but holds one base item and one derived item, so its
    // body covers two concrete classes.
    shop.confItems = std::vector<std::shared_ptr<game::ConfBaseShopItem>>{item, skin};
    return shop;
}

// One sync_read input: the class's index among those the registry makes, then the body.
Bytes SyncReadInput(uint32_t class_id, const Bytes& body) {
    // Counts creatable types only: if the registry lists A, B and C and B has no create function,
    // C gets index 1. The index is a single byte, so it can tell apart at most 256 such types. An
    // id that is not found yields the number of creatable types.
    uint8_t index = 0;
    for (const game::TypeInfo& type : game::AutogenBundle::AllTypes()) {
        if (!type.create) continue;
        if (type.class_id == class_id) break;
        ++index;
    }
    Bytes input{index};
    input.insert(input.end(), body.begin(), body.end());
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const auto sync_dir = root / "sync_read";
    const auto configs_dir = root / "configs_load";
    std::filesystem::create_directories(sync_dir);
    std::filesystem::create_directories(configs_dir);

    for (const game::TypeInfo& type : game::AutogenBundle::AllTypes()) {
        if (!type.create) continue;
        const auto conf = type.create();
        WriteFile(sync_dir / ("default_" + std::string(type.name)),
                  SyncReadInput(type.class_id, game::config_test::BodyOf(*conf)));
    }
    game::ConfGameLevels levels = FilledLevels();
    game::ConfBaseShop shop = FilledShop();
    // Encoded once and used for both corpora, so the bundles below carry the same bytes as the
    // filled single-body seeds.
    const Bytes levels_body = game::config_test::BodyOf(levels);
    const Bytes shop_body = game::config_test::BodyOf(shop);
    WriteFile(sync_dir / "filled_ConfGameLevels", SyncReadInput(levels.CLASS_ID(), levels_body));
    WriteFile(sync_dir / "filled_ConfBaseShop", SyncReadInput(shop.CLASS_ID(), shop_body));

    using game::ConfEntry;
    // A row gives the stored form, the entry's id, the CRC32 of its string id, its class and its
    // bytes. Ids and string ids match those set on the two objects.
    const std::vector<TestRow> plain{
        {ConfEntry::FMT_BIN, 1, game::Hash::CRC32("@game_levels"), levels.CLASS_ID(), levels_body},
        {ConfEntry::FMT_BIN, 2, game::Hash::CRC32("@shop/skins"), shop.CLASS_ID(), shop_body}};
    WriteFile(configs_dir / "two_plain_entries", game::config_test::BundleOf(plain));
    // One row for each of the four forms, with 0 in place of the string id's hash. The two
    // reference rows hold a file name instead of a body, and no file of that name is written here.
    const std::vector<TestRow> forms{
        {ConfEntry::FMT_LZ4, 1, 0, levels.CLASS_ID(), game::config_test::Lz4BodyOf(levels_body)},
        {ConfEntry::FMT_FILE_REF, 2, 0, shop.CLASS_ID(), game::config_test::TextBytes("shop.bin")},
        {ConfEntry::FMT_LZ4_REF, 3, 0, shop.CLASS_ID(), game::config_test::TextBytes("shop.lz4")},
        {ConfEntry::FMT_BIN, 4, 0, shop.CLASS_ID(), shop_body}};
    WriteFile(configs_dir / "every_stored_form", game::config_test::BundleOf(forms));
    // A bundle with no rows, so a reader meets a table whose entry count is zero.
    WriteFile(configs_dir / "empty_table", game::config_test::BundleOf({}));
    return 0;
}
