#pragma once
// The start-up step that brings up the outside services' integrations: analytics and
// attribution, then, a frame later, the social SDK.

#include "util/loading.h"

namespace game {

class SDK final : public ILoading {
public:
    engine::Routine Load() override;

    void InitFacebook();
    void OnInitFB();
    // The social SDK hid (false) or showed (true) the game: the game's time stops or runs.
    void OnHideGame(bool isGameShown);
    // The application resumed: the attribution client connects again.
    void OnApplicationPause();
};

}  // namespace game
