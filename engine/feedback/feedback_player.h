#pragma once
// A set of authored effects played together: what game code triggers on a hit or an
// explosion. The entries are effect components (on this object or elsewhere), played in
// list order; gone or switched-off entries are skipped.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback.h"

namespace engine {

class FeedbackPlayer : public Component {
public:
    static void RegisterFields();

    std::vector<Ref<Feedback>> feedbacks;

    // Plays every entry at a world position. A negative or non-finite intensity (or an
    // entry's duration) is std::invalid_argument before any entry plays.
    void Play(const Vector3& position, float intensity = 1);
    void Stop();
    bool IsPlaying() const;

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine
