#pragma once
// One advertising implementation behind the Ads facade: its identifiers, initialisation
// and the three kinds of advertisement.

#include <functional>
#include <string>

namespace game {

class IAdsSDK {
public:
    virtual ~IAdsSDK() = default;
    virtual std::string BannerUnit() const = 0;
    virtual std::string InterstitialUnit() const = 0;
    virtual std::string RewardUnit() const = 0;
    virtual std::string SdkKey() const = 0;
    // Initialises and calls callback once ready.
    virtual void Init(std::function<void()> callback) = 0;
    virtual bool HasRewardVideo() = 0;
    virtual bool HasInterstitialVideo() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowInterstitial() = 0;
    // Ends in Ads::GetReward (the reward was earned) or Ads::GetFail.
    virtual void ShowReward() = 0;
};

}  // namespace game
