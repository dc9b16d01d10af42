#pragma once
// The project's 32 physics layers: their names, read from the project's layer file, and
// which pairs of layers collide. Masks are 32-bit sets with bit n standing for layer n.

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class FieldSource;

inline constexpr int kLayerCount = 32;

class LayerTable {
public:
    // The table every project starts from: "Default" 0, "TransparentFX" 1,
    // "Ignore Raycast" 2, "Water" 4, "UI" 5, every pair colliding.
    LayerTable();

    // Reads a layer file: {"layers": {"<index>": "<name>", ...},
    //  "ignoredCollisions": [["<name or index>", "<name or index>"], ...]}.
    // Throws std::runtime_error naming the file and the fault; the table is unchanged then.
    static LayerTable FromFile(const std::filesystem::path& path);
    static LayerTable FromJson(std::string_view text, const std::string& origin = "layer table");

    const std::string& Name(int layer) const;  // "" for an unnamed or invalid layer
    int Index(std::string_view name) const;     // -1 when no layer has that name
    // Bit n set when the layer collides with layer n.
    uint32_t CollisionMask(int layer) const { return collides_[static_cast<size_t>(layer)]; }
    bool Collides(int a, int b) const { return (CollisionMask(a) >> b) & 1u; }
    void SetCollides(int a, int b, bool collide);

    // The table LayerMask and new physics worlds read; it starts as the default one.
    static const LayerTable& Active();
    static void SetActive(const LayerTable& table);

private:
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> collides_;
};

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT: masks are plain bit sets
    constexpr operator uint32_t() const { return value; }  // NOLINT

    // The index of a named layer of the active table, -1 when none has the name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names that no layer has are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1u);
    }
};

// A mask authored in a template: a list of layers by name or index, ["Ground", "Water"],
// resolved against the active table when the template loads.
void ReadTemplateValue(const FieldSource& source, LayerMask& out);
inline auto TemplateMembers(LayerMask& mask) { return std::tie(mask.value); }

inline constexpr uint32_t kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// What queries test against when no mask is given: every layer but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

}  // namespace engine
