/*
 * Builds the table of layer names and collision rows, by default or from JSON, and turns layer
 * names into indices and bit masks. A load fills a local table in two passes, names first and
 * ignored pairs second, because a pair may refer to a layer by name. The table is returned only
 * when all of it has passed its checks, and it takes effect only through a separate SetActive
 * call. Name lookups and template masks share that one active table, so they give the indices it
 * holds at the time of the call.
 */
#include "engine/physics/layer_mask.h"

#include "engine/platform/file_io.h"
#include "engine/templates/field_source.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Built on first use, so code running during static initialization can already call it. SetActive
// assigns into this same object, so references obtained from Active() stay valid and see the new
// contents.
LayerTable& ActiveTable() {
    static LayerTable table;
    return table;
}

int ParseIndex(const std::string& text, const std::string& origin) {
    size_t used = 0;
    int index = -1;
    try {
        index = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first character it cannot use: "3x" gives index 3 with used 1, and the
    // size of 2 exposes the leftover. Empty text matches used 0 but leaves index at -1, so the
    // range test refuses it.
    if (used != text.size() || index < 0 || index >= kLayerCount) {
        throw std::runtime_error(origin + ": \"" + text + "\" is not a layer index 0..31");
    }
    return index;
}

int ResolveLayer(const LayerTable& table, const nlohmann::json& item, const std::string& origin) {
    if (item.is_number_integer()) {
        const auto index = item.get<int64_t>();
        // Compared as 64 bits before the cast, so 4294967297 is refused instead of narrowing to
        // layer 1.
        if (index < 0 || index >= kLayerCount) {
            throw std::runtime_error(origin + ": layer " + std::to_string(index) + " is outside 0..31");
        }
        return static_cast<int>(index);
    }
    if (item.is_string()) {
        // Text is matched only against names, in the table being loaded and not the active one;
        // "4" does not select layer 4 unless a layer bears that name.
        const int index = table.Index(item.get<std::string>());
        if (index < 0) throw std::runtime_error(origin + ": no layer is named \"" + item.get<std::string>() + "\"");
        return index;
    }
    throw std::runtime_error(origin + ": a layer is named by a text or an index, not " + item.dump());
}

// FieldSource tells a value's JSON type only by refusing it.
int ReadLayer(const FieldSource& item) {
    int layer = -1;
    try {
        layer = item.ReadInt();
    } catch (const TemplateFault&) {
        std::string name;
        try {
            name = item.ReadString();
        } catch (const TemplateFault&) {
            item.Fail("expected a layer name or index");
        }
        layer = LayerMask::NameToLayer(name);
        if (layer < 0) item.Fail("no layer is named \"" + name + "\"");
    }
    // The caller shifts 1u by this result, which is defined only for 0 to 31.
    if (layer < 0 || layer >= kLayerCount) item.Fail("layer " + std::to_string(layer) + " is outside 0..31");
    return layer;
}

}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    collides_.fill(kAllLayers);
}

LayerTable LayerTable::FromFile(const std::filesystem::path& path) {
    std::string text;
    if (const IoResult read = ReadWholeFile(path, text, kMaxSmallFileBytes); !read.Ok()) {
        throw std::runtime_error("Layer table " + path.string() + ": " + read.message);
    }
    return FromJson(text, "Layer table " + path.string());
}

LayerTable LayerTable::FromJson(std::string_view text, const std::string& origin) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(origin + ": not valid JSON (" + error.what() + ")");
    }
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object()) {
        throw std::runtime_error(origin + ": expected an object with a \"layers\" object");
    }
    LayerTable table;
    // Drops the default names, so an index the file leaves out is unnamed, even layer 0. The
    // collision rows keep their default of all pairs colliding.
    table.names_.fill("");
    for (const auto& [key, value] : doc["layers"].items()) {
        const int index = ParseIndex(key, origin);
        if (!value.is_string()) throw std::runtime_error(origin + ": the name of layer " + key + " is not a text");
        const auto name = value.get<std::string>();
        // Several layers may have empty names, since empty means unnamed; other names must be
        // unique for Index to have one answer.
        if (!name.empty() && table.Index(name) >= 0) {
            throw std::runtime_error(origin + ": two layers are named \"" + name + "\"");
        }
        table.names_[static_cast<size_t>(index)] = name;
    }
    if (doc.contains("ignoredCollisions")) {
        const auto& pairs = doc["ignoredCollisions"];
        if (!pairs.is_array()) throw std::runtime_error(origin + ": \"ignoredCollisions\" is not a list");
        for (const auto& pair : pairs) {
            if (!pair.is_array() || pair.size() != 2) {
                throw std::runtime_error(origin + ": an ignored collision is a pair of layers, not " + pair.dump());
            }
            table.SetCollides(ResolveLayer(table, pair[0], origin), ResolveLayer(table, pair[1], origin), false);
        }
    }
    return table;
}

const std::string& LayerTable::Name(int layer) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    if (layer < 0 || layer >= kLayerCount) return kNone;
    return names_[static_cast<size_t>(layer)];
}

int LayerTable::Index(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

// Both indices are checked before either row is written, so a throw leaves the table unchanged.
// The two rows are kept symmetric: from the default table, (4, 5, false) turns row 4 into
// 0xFFFFFFDF and row 5 into 0xFFFFFFEF.
void LayerTable::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount) throw std::out_of_range("layer1: " + std::to_string(a) + " is outside 0..31");
    if (b < 0 || b >= kLayerCount) throw std::out_of_range("layer2: " + std::to_string(b) + " is outside 0..31");
    auto set = [collide](uint32_t& row, int bit) {
        row = collide ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(collides_[static_cast<size_t>(a)], b);
    set(collides_[static_cast<size_t>(b)], a);
}

const LayerTable& LayerTable::Active() { return ActiveTable(); }
void LayerTable::SetActive(const LayerTable& table) { ActiveTable() = table; }

int LayerMask::NameToLayer(std::string_view name) { return LayerTable::Active().Index(name); }

std::string LayerMask::LayerToName(int layer) { return LayerTable::Active().Name(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Skipping -1 also avoids a negative shift. With the default table, "Water" and "UI" give
        // 0x10 | 0x20 = 0x30.
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(bits);
}

// Gathers bits locally and assigns out last, so an exception from an element leaves it as it was.
// An empty list gives mask 0, and repeated layers set the same bit.
void ReadTemplateValue(const FieldSource& source, LayerMask& out) {
    uint32_t bits = 0;
    for (size_t i = 0; i < source.ArraySize(); ++i) bits |= 1u << ReadLayer(source.Element(i));
    out = LayerMask(bits);
}

}  // namespace engine
