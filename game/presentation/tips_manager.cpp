/*
 * Shows a tip as soon as the component is enabled and another at each interval, through a
 * repeating call. ResetInvoke starts that call, ChangeTip writes the line, and tipsCache carries
 * the drawn indices from one call to the next. Once onFrame has cancelled the call because the
 * text is missing or hidden, only another ResetInvoke starts it again.
 */
#include "game/presentation/tips_manager.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"

namespace {
// A zero interval would fire every frame; the tip line is meant to be read.
constexpr float kMinTipTime = 0.1f;
}  // namespace

void TipsManager::onEnable() { ResetInvoke(); }

void TipsManager::ResetInvoke() {
    // Cancelled first so that calling this again restarts the interval instead of adding a second
    // repeating call.
    cancelCall("ChangeTip");
    callRepeating("ChangeTip", 0.0f, std::max(TipTime, kMinTipTime));
}

void TipsManager::onFrame() {
    engine::Text* text = TipsText.get();
    if (text == nullptr || !text->gameObject().activeInHierarchy()) cancelAllCalls();
}

void TipsManager::ChangeTip() {
    engine::Text* text = TipsText.get();
    // GetTipNumber returns 0 even for an empty list, so this check has to come before the
    // indexing.
    if (text == nullptr || Tips.empty()) return;
    const int i = GetTipNumber();
    const std::string& tip = Tips[static_cast<std::size_t>(i)];
    text->setText(TipPrefix.empty() ? tip : TipPrefix + ": " + tip);
}

int TipsManager::GetTipNumber() {
    // With three tips and a cache of {2, 0}, a draw of 1 is recorded and returned; the next call
    // finds three entries, clears them and returns 0 without recording it.
    if (tipsCache.size() >= Tips.size()) {
        tipsCache.clear();
        return 0;
    }
    const int r = engine::Random::range(0, static_cast<int>(Tips.size()));
    if (std::find(tipsCache.begin(), tipsCache.end(), r) != tipsCache.end()) return 0;
    tipsCache.push_back(r);
    return r;
}

void TipsManager::describe(engine::TypeInfo<TipsManager>& t) {
    t.field("Tips", &TipsManager::Tips);
    t.field("TipsText", &TipsManager::TipsText);
    t.field("TipPrefix", &TipsManager::TipPrefix);
    t.field("TipTime", &TipsManager::TipTime);
    t.field("tipsCache", &TipsManager::tipsCache);
    t.method("ChangeTip", &TipsManager::ChangeTip);
    t.method("GetTipNumber", &TipsManager::GetTipNumber);
    t.method("ResetInvoke", &TipsManager::ResetInvoke);
}
