/*
 * Tracks which cups are won, both in the settings and in cupUnlockState, and tints the gallery
 * pictures to match. OnStart fills the state from the settings. OpenCup, called once the level
 * counter has advanced, works out the cup through CupForLevel and marks it in both places. The
 * gallery methods repaint the pictures and switch the game state.
 */
#include "game/pathmap/CupManager.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/pathmap/PathManager.h"
#include "platform/core/Log.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "platform/ui/Image.h"

namespace rr {

namespace {
constexpr Color kWonTint{1, 1, 1, 1};
constexpr Color kNotWonTint{0, 0, 0, 0.9f};

std::string CupKey(int index) {
    return CupManager::kCupKeyPrefix + std::to_string(index);
}
}  // namespace

void CupManager::DeclareOperations(OperationTable<CupManager>& ops) {
    ops.Add("OpenCup", &CupManager::OpenCup);
    ops.Add("UpdateUICups", &CupManager::UpdateUICups);
    ops.Add("OpenCupGalleryPanel", &CupManager::OpenCupGalleryPanel);
    ops.Add("CloseCupGalleryPanel", &CupManager::CloseCupGalleryPanel);
}

void CupManager::OnCreate() {
    ClaimInstance(this);
}

void CupManager::OnStart() {
    if (uiCups.size() != cupNames.size())
        Log::Errorf("CupManager: {} gallery pictures for {} cup names; only {} are shown",
                    uiCups.size(), cupNames.size(), std::min(uiCups.size(), cupNames.size()));
    const auto* store = engine().Get<SettingsStore>();
    cupUnlockState.assign(cupNames.size(), 0);
    // Only a stored 1 counts as won; any other value, or no store, leaves the cup locked.
    for (int i = 0; i < cupCount(); ++i)
        cupUnlockState[static_cast<size_t>(i)] = store && store->GetInt(CupKey(i), 0) == 1 ? 1 : 0;
    UpdateUICups();
}

// With 5 cups and maxLevel 50, level 10 gives cup 0, level 50 has remainder 0 and gives cup 4, and
// level 60 starts over at cup 0. With only 3 cups, level 40 would need cup 3 and gives -1.
int CupManager::CupForLevel(int level, int maxLevel) const {
    const int count = cupCount();
    // Turning away maxLevel 0 here also keeps the remainder below from dividing by zero.
    if (count == 0 || level <= 0 || level % 10 != 0 || maxLevel <= 0) return -1;
    const int tens = (level % maxLevel) / 10;
    // The block's last ten levels (counter 0 to 9 past a whole block) end on the last cup.
    const int cup = tens == 0 ? count - 1 : tens - 1;
    return cup < count ? cup : -1;
}

std::string CupManager::LeagueName(int index) const {
    // The path map passes -1 when there are no cups and relies on getting an empty name back.
    if (index < 0 || index >= cupCount()) return {};
    std::string name = cupNames[static_cast<size_t>(index)];
    // Only the first "CUP" is replaced, and a name without it comes back unchanged.
    if (const auto at = name.find("CUP"); at != std::string::npos) name.replace(at, 3, "LEAGUE");
    return name;
}

bool CupManager::IsWon(int index) const {
    return index >= 0 && static_cast<size_t>(index) < cupUnlockState.size() &&
           cupUnlockState[static_cast<size_t>(index)] == 1;
}

void CupManager::OpenCup() {
    const auto* levels = LevelManager::Instance;
    if (!levels) return;
    const int level = levels->currentLevel;
    const int maxLevel = PathManager::Instance ? PathManager::Instance->maxLevel : 50;
    const int cup = CupForLevel(level, maxLevel);
    if (cup < 0) {
        // Most counters win no cup, so the warning is kept for multiples of ten, where one was
        // due.
        if (level > 0 && level % 10 == 0)
            Log::Warnf("CupManager: no cup for level {} ({} cups)", level, cupCount());
        return;
    }
    auto* store = engine().Get<SettingsStore>();
    // Read before the write below, so lastOpenedCup tells a first win (0) from a repeated one (1).
    // The write is not saved here; NextLevel does that at its end.
    lastOpenedCup = store ? store->GetInt(CupKey(cup), 0) : 0;
    if (store) store->SetInt(CupKey(cup), 1);
    // The state is still empty if a cup is won before OnStart has run. CupForLevel returns an
    // index below the number of names, so this size is enough.
    if (static_cast<size_t>(cup) >= cupUnlockState.size())
        cupUnlockState.resize(cupNames.size(), 0);
    cupUnlockState[static_cast<size_t>(cup)] = 1;
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("cup", {{"cup", cup}, {"level", level}, {"before", lastOpenedCup}});
    UpdateUICups();
}

void CupManager::UpdateUICups() {
    // Stops at the shorter of the two lists, matching the error logged in OnStart.
    for (size_t i = 0; i < uiCups.size() && i < cupNames.size(); ++i)
        if (Image* picture = uiCups[i])
            picture->color = IsWon(static_cast<int>(i)) ? kWonTint : kNotWonTint;
}

void CupManager::OpenCupGalleryPanel() {
    UpdateUICups();
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("cupGallery", {{"won", cupUnlockState}});
    if (auto* gm = GameManager::Instance) gm->SetGameState(GameState::IN_CUP_GALLERY);
}

void CupManager::CloseCupGalleryPanel() {
    if (auto* gm = GameManager::Instance) gm->SetGameState(GameState::IN_MAIN_MENU);
}

}  // namespace rr
