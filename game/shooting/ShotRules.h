#pragma once

// The few facts about themes and stages that the gun and the impacts share.
namespace rr::shot {

// Theme kinds with special shots.
inline constexpr int kClassicTheme = 0;  // score rings
inline constexpr int kFarmTheme = 3;     // breakable farm objects
inline constexpr int kCellTheme = 6;     // breakable objects on ropes

// currentStage of the third stage, where a centre ring is a head shot.
inline constexpr int kThirdStage = 2;
inline constexpr int kHeadShotPoints = 150;

inline constexpr const char* kRingTag = "targetCircle";
inline constexpr const char* kBoardTag = "zeroPoint";
// The walls round the whole course that stop every projectile that hit nothing.
inline constexpr const char* kCatcherTag = "shotCatcher";
inline constexpr const char* kFarmBreakableTag = "brekableFarmObj";
inline constexpr const char* kRopeBreakableTag = "breakableRopeObj";

}  // namespace rr::shot
