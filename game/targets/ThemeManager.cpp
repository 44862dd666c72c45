/*
 * Keeps scenery, fog, targets and level mechanic in step with one number, the position in the play
 * order. The order text is fetched at creation; at start it becomes a list of kinds, and the
 * themes are rearranged to match it index by index. The stored position is then checked against
 * that result and applied. Moving on stores the new position first and applies it through the same
 * ThemeChanges, so a restart and a theme change set up the scene in the same way.
 */
#include "game/targets/ThemeManager.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "game/flow/GameManager.h"
#include "game/flow/GunManager.h"
#include "game/flow/LevelManager.h"
#include "game/shooting/Gun.h"
#include "game/targets/Target.h"
#include "game/targets/TargetsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Trace.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"

namespace rr {

void ThemeManager::DeclareOperations(OperationTable<ThemeManager>& ops) {
    ops.Add("CheckThemeChange", &ThemeManager::CheckThemeChange);
    ops.Add("NextTheme", &ThemeManager::NextTheme);
    ops.Add("ThemeChanges", &ThemeManager::ThemeChanges);
    ops.Add("CloseCurrentThemeStands", &ThemeManager::CloseCurrentThemeStands);
    ops.Add("OpenCurrentThemeStands", &ThemeManager::OpenCurrentThemeStands);
}

void ThemeManager::OnCreate() {
    ClaimInstance(this);
    // If the lookup throws, the assignment never happens and remoteOrder keeps the value it had.
    // OnStart parses the text, so it has to be fetched by then.
    if (auto* remote = engine().Get<RemoteConfig>()) {
        try {
            remoteOrder = remote->GetString("remoteLevelOrder", "0,1,2,3,4,5,6,7,8,9");
        } catch (const std::exception& e) {
            Log::Errorf("ThemeManager: remote config failed, keeping the scene's order: {}",
                        e.what());
        }
    }
}

namespace {
// The play order as decimal kinds between commas; nothing when any piece is
// not a number.
std::optional<std::vector<int>> ParseOrder(const std::string& text) {
    std::vector<int> order;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string piece =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // from_chars doesn't skip leading blanks, so they are cut here: "3, 1" gives 3 and 1. A
        // blank piece, such as the one after the last comma in "0,1,", rejects the whole text.
        const size_t begin = piece.find_first_not_of(" \t\r\n");
        const size_t end = piece.find_last_not_of(" \t\r\n");
        if (begin == std::string::npos) return std::nullopt;
        const std::string digits = piece.substr(begin, end - begin + 1);
        int value = 0;
        const auto [at, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
        // The number has to use up the whole piece: "2x" fails, and so does a value too large for
        // an int. "-1" passes and is dropped later by the range filter in BuildPlayOrder.
        if (ec != std::errc() || at != digits.data() + digits.size()) return std::nullopt;
        order.push_back(value);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return order;
}
}  // namespace

// Needs `themes` in kind order, which holds only before the first run: a second one would pick
// from the rearranged list.
void ThemeManager::BuildPlayOrder() {
    const int n = static_cast<int>(themes.size());
    std::optional<std::vector<int>> parsed;
    if (!remoteOrder.empty()) parsed = ParseOrder(remoteOrder);
    themeOrder.clear();
    if (parsed) {
        themeOrder = std::move(*parsed);
    } else {
        if (!remoteOrder.empty())
            Log::Warnf(
                "ThemeManager: play order '{}' is not a list of numbers; playing the "
                "themes in scene order",
                remoteOrder);
        for (int k = 0; k < n; ++k) themeOrder.push_back(k);
    }
    originalThemeList = themes;
    // Unknown kinds go before the themes are laid out, so the remaining entries are valid indices
    // and both lists stay aligned. With three themes, "2,7,0" leaves kinds 2 and 0, and `themes`
    // becomes the scene's third and first. If nothing is left, `themes` ends up empty.
    std::erase_if(themeOrder, [n](int kind) { return kind < 0 || kind >= n; });
    themes.clear();
    for (size_t p = 0; p < themeOrder.size() && p < originalThemeList.size(); ++p)
        themes.push_back(originalThemeList[static_cast<size_t>(themeOrder[p])]);
}

void ThemeManager::OnStart() {
    BuildPlayOrder();
    if (auto* store = engine().Get<SettingsStore>()) {
        if (!store->HasKey(kThemeKey)) store->SetInt(kThemeKey, 0);
        currentTheme = store->GetInt(kThemeKey, 0);
    }
    // A shorter play order than last time: start again from its first theme.
    if (currentTheme < 0 || currentTheme >= static_cast<int>(themes.size())) {
        currentTheme = 0;
        if (auto* store = engine().Get<SettingsStore>()) store->SetInt(kThemeKey, currentTheme);
    }
    // ThemeChanges sets the mechanic too, but only at its end; setting it here lets the gun
    // prepare with SPRAY already in force.
    if (!themes.empty() &&
        themes[static_cast<size_t>(currentTheme)].mechanicState == MechanicState::SPRAY &&
        GameManager::Instance) {
        GameManager::Instance->SetMechanicState(MechanicState::SPRAY);
        if (GunManager::Instance)
            if (Gun* gun = GunManager::Instance->GetCurrentGun())
                gun->PrepareGunRespectToMechanic();
    }
    ThemeChanges();
}

// Gives kind 0 when the position has no entry, as with an empty order.
int ThemeManager::GetCurrentThemeIndex() const {
    if (currentTheme < 0 || static_cast<size_t>(currentTheme) >= themeOrder.size()) return 0;
    return themeOrder[static_cast<size_t>(currentTheme)];
}

void ThemeManager::CheckThemeChange() {
    const int level = LevelManager::Instance ? LevelManager::Instance->currentLevel : 0;
    // Holds for level counters 0, 5, 10 and so on: at 5, 6 % 5 is 1 and the theme moves on; at 4,
    // 5 % 5 is 0 and it stays. Nothing remembers the last change, so a second call at the same
    // level advances again.
    if ((level + 1) % 5 == 1) NextTheme();
}

void ThemeManager::NextTheme() {
    ++currentTheme;
    if (currentTheme >= static_cast<int>(themes.size())) currentTheme = 0;
    // Saved at once: a theme lost to a kill would leave it out of step with the level.
    if (auto* store = engine().Get<SettingsStore>()) {
        store->SetInt(kThemeKey, currentTheme);
        store->Save();  // a failure is reported by the store, once
    }
    if (auto* trace = engine().Get<Trace>(); trace && trace->enabled())
        trace->Write("theme", {{"position", currentTheme}, {"kind", GetCurrentThemeIndex()}});
    ThemeChanges();
}

void ThemeManager::ThemeChanges() {
    if (themes.empty()) return;
    for (size_t p = 0; p < themes.size(); ++p) {
        const bool current = static_cast<int>(p) == currentTheme;
        if (themes[p].theme) themes[p].theme->SetActive(current);
        for (GameObject* o : themes[p].additionalObjects)
            if (o) o->SetActive(current);
    }
    // The index needs no check here: OnStart and NextTheme bring currentTheme into range, and an
    // empty list has already returned.
    const Theme& t = themes[static_cast<size_t>(currentTheme)];
    t.themeEvent.Raise();
    RenderSettings& look = RenderSettings::Of(engine());
    look.fog = t.useFog;
    if (t.useFog) look.fogColor = t.fogColor;
    if (TargetsManager::Instance)
        for (GameObject* stand : TargetsManager::Instance->allTargets)
            if (auto* target = stand ? stand->GetComponent<Target>() : nullptr) {
                target->ChangeTargetTheme();
                target->ResetCurrentTarget();
            }
    if (GameManager::Instance) GameManager::Instance->SetMechanicState(t.mechanicState);
}

// Works on the current position, so it has to run before NextTheme to hide the old theme's stands.
// ThemeChanges doesn't switch this list on or off.
void ThemeManager::CloseCurrentThemeStands() {
    if (themes.empty()) return;
    for (GameObject* o : themes[static_cast<size_t>(currentTheme)].stands)
        if (o) o->SetActive(false);
}

void ThemeManager::OpenCurrentThemeStands() {
    if (themes.empty()) return;
    for (GameObject* o : themes[static_cast<size_t>(currentTheme)].stands)
        if (o) o->SetActive(true);
}

}  // namespace rr
