// The candle in hand: it lights the way, burns down while it is out and can be blown out.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/key_code.hpp"

namespace engine {
class Animation;
}
class ScriptManager;
class InputController;
class Inventory;
class ItemSwitcher;

/// A hand item of the switcher, on the entry object whose first child is the model (CandleGO) with
/// its clip player. It does not answer "Disable" or "WallHit": a drawn candle stays out. Drawing it
/// takes a candle out of the inventory when one is held, so that a blow-out hands that one back;
/// a candle so taken is a whole one, at the wax's full height.
class CandleItem : public engine::Behaviour {
public:
    engine::Ref<ScriptManager> scriptManager;
    engine::Ref<InputController> inputManager;
    engine::Ref<Inventory> inventory;
    /// The switcher the candle belongs to, found above it.
    engine::Ref<ItemSwitcher> switcher;
    std::shared_ptr<engine::AudioClip> BlowOut;
    /// The wax body whose local height (y scale) shrinks.
    engine::Ref<engine::GameObject> Candle;
    engine::Ref<engine::GameObject> CandleFlame;
    engine::Ref<engine::GameObject> CandleLight;
    /// The flame is moved here every frame.
    engine::Ref<engine::Transform> FlamePosition;
    /// Item id of the candle record given back on blow-out.
    int InventoryID = 0;
    bool blowOutKeepCandle = false;
    /// Height above which a blow-out gives the candle back.
    float scaleKeepCandle = 0.0f;
    engine::Ref<engine::GameObject> CandleGO;
    std::string DrawAnimation;
    std::string HideAnimation;
    std::string BlowOutAnimation;
    std::string IdleAnimation;
    bool candleReduction = false;
    /// Relative shrink per second while burning.
    float reductionRate = 0.0f;
    /// Height below which the candle burns out.
    float minScale = 0.0f;
    /// The key of the input "Flashlight".
    engine::KeyCode BlowOutKey = engine::KeyCode::None;
    /// Drawn at least once; never cleared.
    bool isSelected = false;
    /// A blow-out or hide clip plays and the model is hidden when it ends.
    bool IsPressed = false;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Select();
    void Deselect();
    /// Put away without blowing out.
    void DeselectHide();
    void LoaderSetItemEnabled();
    void BlowOut_Event();
    void FlameBurnOut();
    void OnSave();
    /// The record as JSON text.
    void OnLoad(std::string record);

    /// Shrinks the candle while it burns; below minScale it goes out and is put away.
    engine::Sequence CandleBurnDown();
    /// Blow-out clip, then the model is hidden.
    engine::Sequence BlowOutAndHide();

    static void describe(engine::TypeInfo<CandleItem>& t);

private:
    engine::Animation* clips() const;
    bool clipPlaying() const;
    void light(bool lit);
    float height() const;
    int ownIndex() const;
    /// A put-away clip has ended: the candle is hidden at the next frame, unless it already is.
    void hideWhenDone();
    /// The wax's height as the scene made it: a fresh candle taken from the inventory. Below 0
    /// until known.
    float fullHeight_ = -1.0f;
};
