#pragma once
// The local stand-in for the social SDK: the outside service is not part of the game, so
// initialising completes at once and reporting app activation is only counted. Hiding
// and showing the game is the service's to decide; the stand-in never does.

#include <functional>

namespace game {

class SocialSDK {
public:
    using InitDelegate = std::function<void()>;
    using HideUnityDelegate = std::function<void(bool isGameShown)>;

    static bool IsInitialized() { return initialized_; }
    // Initialises and calls onInit. onHideUnity is what the service calls when it hides
    // (false) or shows (true) the game; the stand-in never does, so it is not kept.
    static void Init(const InitDelegate& onInit, const HideUnityDelegate& onHideUnity);
    static void ActivateApp() { ++activations_; }
    static int Activations() { return activations_; }

    // Back to a never-initialised SDK (tests).
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline int activations_ = 0;
};

}  // namespace game
