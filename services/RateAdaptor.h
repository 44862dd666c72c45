#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/OperationRegistry.h"

namespace rr {
class GameObject;
}

namespace Zorvad {

// The game's own star-rating pop-up. A rating of `minStar` or more sends the
// player to the store page; any rating closes the pop-up half a second
// later, and the adaptor's own object goes with it for the rest of the run.
// It lives on a child of the hub, so closing it leaves every other adaptor.
class RateAdaptor : public rr::Component {
  public:
    // The pop-up (a screen-space canvas) and its lit stars, left to right.
    rr::Ref<rr::GameObject> popup;
    std::vector<rr::Ref<rr::GameObject>> goStar;

    static constexpr int minStar = 4;
    // The pop-up's canvas draws above the game's screens and just under the
    // hub's notices (99), so a "LOADING AD..." raised meanwhile is still read.
    static constexpr int kPopupSortingOrder = 98;
    static constexpr float kCloseDelay = 0.5f;

    int selectedStar = 0;

    static void DeclareOperations(rr::OperationTable<RateAdaptor>& ops);

    void OnStart() override;

    void RequestReview();
    // Star button `id` of the pop-up, from 1.
    void OnClickStar(int id);
    void OnClickClose();

    bool popupShown() const;
    // A rating was given and the close is on its way.
    bool submitted() const { return submitted_; }

  private:
    void LightStars(int count);
    bool submitted_ = false;
};

}  // namespace Zorvad
