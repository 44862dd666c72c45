#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/time/OperationRegistry.h"

namespace rr {

class Image;

// The player's two switches of the settings drawer: sound and haptic
// feedback, stored across launches ("sound", "haptic") and applied to the
// master volume and the haptics layer. The drawer's two buttons show the
// state by their colour.
class SettingsManager : public Component {
  public:
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kHapticKey = "haptic";
    // Sound that is on at launch plays quieter than sound switched on by the button.
    static constexpr float kLaunchVolume = 0.1f;
    static constexpr float kSwitchedOnVolume = 0.6f;
    static constexpr Color kOnColor{1, 1, 1, 1};
    static constexpr Color kOffColor{1, 1, 1, 0.3f};

    int sound = 0;   // 1 = on
    int haptic = 0;  // 1 = on

    static void DeclareOperations(OperationTable<SettingsManager>& ops);

    void OnStart() override;

    // The drawer's buttons.
    void Sound();
    void Haptic();

  private:
    void ApplyVolume(float volume);
    void ApplyHaptics();
    void Recolour();
    void TraceSettings() const;
};

}  // namespace rr
