#pragma once
// A track without an end, for the boss levels, whose fight lasts as long as it lasts:
// beside the level's TrackBuilder it lays the same segments again after the track's end
// whenever the player's vehicle comes within _buildAhead of it, and removes the copies the
// vehicle has left far behind.

#include <deque>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class TrackBuilder;

class TrackRunOn : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> _player;
    float _buildAhead = 150;  // how far before the end the next copy is laid
    int _keepBehind = 1;      // copies kept behind the one the vehicle is on

    // Copies laid so far (the authored track not counted).
    int PiecesLaid() const { return laid_; }

protected:
    void Start() override;
    void Update() override;

private:
    void LayNextPiece();

    engine::Ref<TrackBuilder> _builder;
    std::deque<engine::Ref<engine::GameObject>> pieces_;
    float endX_ = 0;  // world x where the last piece ends
    float endY_ = 0;  // its height there above the authored track's start
    int laid_ = 0;
};

}  // namespace game
