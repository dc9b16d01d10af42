#pragma once
// Shakes an object's local position with a fading wobble. It moves the object by the
// change of its offset each frame, so motion from elsewhere is kept, and it takes its
// last offset back when it ends: the object ends where it would have been unshaken.

#include "engine/core/object.h"
#include "engine/feedback/feedback.h"

namespace engine {

class GameObject;

class PositionShakeFeedback : public Feedback {
public:
    static void RegisterFields();

    Ref<GameObject> target;               // null: this effect's own object
    Vector3 amplitude{0.1f, 0.1f, 0.1f};  // local units at intensity 1
    float frequency = 20;                 // swings per second

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnPlay(const Vector3& position) override;
    void OnTick(float elapsed) override;
    void OnStop() override;

private:
    void MoveBy(const Vector3& offset);

    Ref<GameObject> shaken_;
    Vector3 applied_{0, 0, 0};
    Vector3 phases_{0, 0, 0};
};

}  // namespace engine
