#pragma once
// Makes the feedback components known to templates under their class names, with their
// authored fields.

namespace engine {

void RegisterFeedbackComponents();

}  // namespace engine
