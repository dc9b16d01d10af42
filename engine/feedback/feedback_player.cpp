/*
 * Fans one trigger out to a list of effects held by reference. Each method walks the list and
 * resolves the entries afresh, so one that no longer resolves is passed over.
 */
#include "engine/feedback/feedback_player.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/templates/component_registry.h"

namespace engine {

void FeedbackPlayer::Play(const Vector3& position, float intensity) {
    // A separate pass, because CheckPlayable can throw: checking inside the play loop would leave
    // earlier entries already playing when a later one is refused.
    for (const Ref<Feedback>& entry : feedbacks) {
        if (const Feedback* feedback = entry.Get()) feedback->CheckPlayable(intensity);
    }
    for (const Ref<Feedback>& entry : feedbacks) {
        if (Feedback* feedback = entry.Get()) feedback->Play(position, intensity);
    }
}

void FeedbackPlayer::Stop() {
    for (const Ref<Feedback>& entry : feedbacks) {
        if (Feedback* feedback = entry.Get()) feedback->Stop();
    }
}

bool FeedbackPlayer::IsPlaying() const {
    return std::any_of(feedbacks.begin(), feedbacks.end(),
                       [](const Ref<Feedback>& entry) { return entry && entry->IsPlaying(); });
}

void FeedbackPlayer::RemapReferences(const CloneMap& map) {
    for (Ref<Feedback>& entry : feedbacks) map.Remap(entry);
}

void FeedbackPlayer::RegisterFields() {
    ComponentRegistry::Register<FeedbackPlayer>("FeedbackPlayer").Field("feedbacks", &FeedbackPlayer::feedbacks);
}

}  // namespace engine
