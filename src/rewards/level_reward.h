#pragma once
// The level-reward bar's saved state: the item being earned (0: none) and how far the bar
// has filled, in percent. Kept by the player's progress and saved with it.

#include <cstdint>
#include <optional>

#include "generated/save_records.h"

namespace game {

class LevelReward {
public:
    LevelReward() = default;
    explicit LevelReward(const DataLevelReward& data) : _itemId(data.itemId), _progress(data.progress) {}

    bool HaveItem() const { return _itemId.has_value(); }
    uint32_t ItemId() const { return _itemId.value_or(0); }
    float Progress() const { return _progress; }

    void ResetProgress() { _progress = 0; }
    void ResetItemWithProgress() { ChangeItemWithProgress(0, 0); }
    void SetItem(uint32_t id) { _itemId = id; }
    void SetProgress(float progress) { _progress = progress; }
    void ChangeItemWithProgress(uint32_t id, float progress) {
        _itemId = id;
        _progress = progress;
    }

    DataLevelReward ToData() const {
        DataLevelReward data;
        data.itemId = ItemId();
        data.progress = _progress;
        return data;
    }

private:
    std::optional<uint32_t> _itemId;
    float _progress = 0;
};

}  // namespace game
