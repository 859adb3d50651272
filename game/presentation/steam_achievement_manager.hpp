// The achievement hook: callers report achievement numbers; no store service is connected.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class SteamAchievementManager : public engine::Behaviour {
public:
    /// Set at the first frame, so lookups from another component's creation find none yet.
    inline static engine::Ref<SteamAchievementManager> instance;

    /// Achievement numbers run from 0 to kAchievementCount - 1.
    static constexpr int kAchievementCount = 30;

    /// Every accepted report in order; the game never reads it (tests and the state dump do).
    std::vector<int> reportedAchievements;

    void onFirstFrame() override;

    /// Reports achievement 0..29; with no service connected it is only recorded. Other numbers
    /// are refused with a warning.
    void SetAchievement(int achivementId);

    static void describe(engine::TypeInfo<SteamAchievementManager>& t);
};
