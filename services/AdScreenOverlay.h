#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rr {
class Button;
class GameObject;
class Text;
}  // namespace rr

namespace Zorvad {

// What the player sees of the stand-in ad service: while it shows a
// full-screen ad, a panel over the whole game with the ad's kind, the
// seconds left and, for rewarded ads, a close button that skips the ad.
// Sits on an always-active canvas and follows the service every frame.
class AdScreenOverlay : public rr::Component {
  public:
    // Shown while an ad is on screen; it should catch the pointer so that
    // nothing under the ad can be pressed.
    rr::Ref<rr::GameObject> panel;
    rr::Ref<rr::Text> heading;
    rr::Ref<rr::Text> countdown;
    rr::Ref<rr::Button> closeButton;

    std::string interstitialHeading = "INTERSTITIAL AD";
    std::string rewardedHeading = "REWARDED AD";

    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    // Brings the panel in line with the ad service now.
    void Refresh();
    // The close button: skips the rewarded ad on screen.
    bool Close();

  private:
    int shownSeconds_ = -1;
};

}  // namespace Zorvad
