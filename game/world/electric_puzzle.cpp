// The breaker puzzle: set-up of the hidden pairs, the delayed test of each press, failure and solve.
#include "game/world/electric_puzzle.hpp"

#include <numeric>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/dynamic_object_her.hpp"
#include "game/world/electric_puzzle_switch.hpp"

namespace {
// The pairing rests on two slots per pair: slots 2k and 2k + 1 of the shuffled list belong to pair
// k, so kSwitches has to stay twice kPairs.
constexpr int kSwitches = 6;
constexpr int kPairs = 3;
constexpr float kCheckDelay = 0.25f;
}  // namespace

void ElectricPuzzle::onFirstFrame() { SetupPuzzle(); }

// Deals the six switches into three hidden pairs and gives both LEDs of a pair the same material.
// With the shuffled order 4, 1, 0, 5, 2, 3, switches 4 and 1 share colour 0, switches 0 and 5
// colour 1, and switches 2 and 3 colour 2.
void ElectricPuzzle::SetupPuzzle() {
    puzzlePair.assign(kSwitches, 0);
    std::iota(puzzlePair.begin(), puzzlePair.end(), 0);
    rng.shuffle(puzzlePair);
    if (switches.size() < kSwitches || puzzleLed.size() < kPairs)
        engine::log::warning("ElectricPuzzle " + gameObject().name() + ": " + std::to_string(switches.size()) +
                             " switches and " + std::to_string(puzzleLed.size()) +
                             " LED colours; the missing ones are left out");
    for (int k = 0; k < kSwitches; ++k) {
        const auto s = static_cast<std::size_t>(puzzlePair[static_cast<std::size_t>(k)]);
        // Integer division maps slots 0 to 5 onto colours 0, 0, 1, 1, 2, 2.
        const auto colour = static_cast<std::size_t>(k / 2);
        // A short list costs only the slots that point past its end; the other slots still get
        // their colour.
        if (s >= switches.size() || colour >= puzzleLed.size()) continue;
        ElectricPuzzleSwitch* sw = switches[s].get();
        engine::GameObject* led = sw != nullptr ? sw->switchLed.get() : nullptr;
        if (engine::MeshRenderer* r = led != nullptr ? led->getComponent<engine::MeshRenderer>() : nullptr)
            r->setMaterial(puzzleLed[colour]);
    }
}

// An index out of range turns no switch on, yet the press is still heard and the test still runs.
void ElectricPuzzle::SwitchUpPuzzle(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < switches.size())
        if (ElectricPuzzleSwitch* sw = switches[static_cast<std::size_t>(index)].get()) sw->SwitchOn();
    playOnce(switchPress);
    // The test reads the switches as they stand when it runs, so a further press made within the
    // delay counts in it too.
    callLater("CheckPuzzle", kCheckDelay);
}

// Recounts from the live switch states on each call and leaves the number of complete pairs in
// numOfPairFinished, which CheckPuzzle reads afterwards.
bool ElectricPuzzle::CheckCanContinue() {
    numOfPairFinished = 0;
    int halfDone = 0;
    // Takes a slot of puzzlePair, not a switch index. A missing slot or switch reads as off, so
    // its pair can't be finished.
    const auto on = [this](std::size_t k) {
        if (k >= puzzlePair.size()) return false;
        const auto s = static_cast<std::size_t>(puzzlePair[k]);
        const ElectricPuzzleSwitch* sw = s < switches.size() ? switches[s].get() : nullptr;
        return sw != nullptr && sw->isOn;
    };
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        const bool a = on(2 * pair), b = on(2 * pair + 1);
        if (!a && !b) continue;
        if (a && b) ++numOfPairFinished;
        else ++halfDone;
    }
    // One half-done pair is the normal state after the first press of a pair. With pairs (4, 1),
    // (0, 5) and (2, 3), switches 4, 1 and 0 on pass with one pair finished; adding 2 leaves two
    // pairs half done and fails.
    return halfDone < 2;
}

void ElectricPuzzle::CheckPuzzle() {
    // This call has to come before the count is compared below, because it also refreshes
    // numOfPairFinished.
    if (!CheckCanContinue()) {
        if (DarozurController* her = door_her::body()) her->AlertToPlayerPosition(false, false);
        playOnce(puzzleFail);
        ResetPuzzle();
        return;
    }
    if (numOfPairFinished == kPairs) callLater("PuzzleSolved", kCheckDelay);
}

// Turns off all switches, finished pairs included, but keeps puzzlePair, so the same pairs hold
// for the next try.
void ElectricPuzzle::ResetPuzzle() {
    for (const engine::Ref<ElectricPuzzleSwitch>& s : switches)
        if (ElectricPuzzleSwitch* sw = s.get()) sw->SwitchOff();
    puzzleSolved = false;
    solvedBySwitches_ = false;
    showIndicator(0, false);
    showIndicator(1, false);
}

// Sets both flags: puzzleSolved, which Electricity can also set for a while, and
// solvedBySwitches_, which keeps Electricity::delayPuzzleSolved from clearing the first.
void ElectricPuzzle::PuzzleSolved() {
    puzzleSolved = true;
    solvedBySwitches_ = true;
    showIndicator(1, true);
    playOnce(puzzleSuccess);
}

void ElectricPuzzle::playOnce(const Clip& clip) {
    if (engine::AudioSource* source = electricPuzzleSource.get(); source != nullptr && clip) source->playOneShot(clip);
}

// A list with fewer entries, or an entry with no object, is passed over silently.
void ElectricPuzzle::showIndicator(std::size_t index, bool shown) {
    if (index >= mainSwitchIndicators.size()) return;
    if (engine::GameObject* g = mainSwitchIndicators[index].get()) g->setActive(shown);
}

// The names "CheckPuzzle" and "PuzzleSolved" also appear as strings in the callLater calls above;
// keep both places the same when renaming.
void ElectricPuzzle::describe(engine::TypeInfo<ElectricPuzzle>& t) {
    t.field("mainSwitchIndicators", &ElectricPuzzle::mainSwitchIndicators);
    t.field("switchLights", &ElectricPuzzle::switchLights);
    t.field("switches", &ElectricPuzzle::switches);
    t.field("puzzlePair", &ElectricPuzzle::puzzlePair);
    t.field("puzzleLed", &ElectricPuzzle::puzzleLed);
    t.field("electricPuzzleSource", &ElectricPuzzle::electricPuzzleSource);
    t.field("switchPress", &ElectricPuzzle::switchPress);
    t.field("puzzleSuccess", &ElectricPuzzle::puzzleSuccess);
    t.field("puzzleFail", &ElectricPuzzle::puzzleFail);
    t.field("puzzleSolved", &ElectricPuzzle::puzzleSolved);
    t.field("numOfPairFinished", &ElectricPuzzle::numOfPairFinished);
    t.method("SwitchUpPuzzle", &ElectricPuzzle::SwitchUpPuzzle);
    t.method("CheckPuzzle", &ElectricPuzzle::CheckPuzzle);
    t.method("CheckCanContinue", &ElectricPuzzle::CheckCanContinue);
    t.method("ResetPuzzle", &ElectricPuzzle::ResetPuzzle);
    t.method("PuzzleSolved", &ElectricPuzzle::PuzzleSolved);
    t.method("SetupPuzzle", &ElectricPuzzle::SetupPuzzle);
}
