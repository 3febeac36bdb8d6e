#pragma once
// Sits with the offer buttons of a scene: a video offer starts a rewarded video for the pressed
// button's name, a cash offer ("boost_coin", "helmet_coin", ...) buys its stock for 500 cash.
// The reward of a video is paid by the "inapp" object's rewardedVideo once the video completes.

#include "engine/core/Component.h"

#include <string>

namespace dr {
class SoundEmitter;
}

namespace dr::game {

class rewardedVideo;

class searchInapp : public Component {
public:
  static constexpr int kPrice = 500; // cash per cash offer
  static constexpr float kToastSeconds = 2.0f;

  DR_COMPONENT_NAME(searchInapp)
  void inspect(Inspector& in) override;

  SceneObject* inappObject = nullptr;
  rewardedVideo* rewardedVideoScript = nullptr;
  SoundEmitter* clickSound = nullptr;
  bool isGamePlay = false; // in the race scene
  std::string prefName;    // the stock key of the last cash offer

  // The button named `buttonName` was pressed.
  void mediationVideoFtn(const std::string& buttonName);
  void CompleteMethod(bool completed, const std::string& advertiser);
  // What CompleteMethod does, for a video that closes after its button's scene has gone.
  static void markRewardDue(Engine& engine, bool completed, const std::string& advertiser);
  void purchaseWithCoins(const std::string& buttonName, int info);

protected:
  void onCreate() override;
};

} // namespace dr::game
