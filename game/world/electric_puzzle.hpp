// The breaker puzzle that has to be solved before the power lever moves: six switches hiding three colour pairs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "game/world/room_random.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace engine

class ElectricPuzzleSwitch;

class ElectricPuzzle : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// [0] shown while powered with the puzzle solved, [1] while solved and unpowered.
    std::vector<engine::Ref<engine::GameObject>> mainSwitchIndicators;
    /// Not consulted.
    std::vector<engine::Ref<engine::MeshRenderer>> switchLights;
    /// The six switches, by index.
    std::vector<engine::Ref<ElectricPuzzleSwitch>> switches;
    /// Switch indices in shuffled order; entries 2k and 2k + 1 form pair k.
    std::vector<int> puzzlePair;
    /// One LED colour per pair.
    std::vector<std::shared_ptr<engine::Material>> puzzleLed;
    engine::Ref<engine::AudioSource> electricPuzzleSource;
    Clip switchPress, puzzleSuccess, puzzleFail;
    bool puzzleSolved = false;
    int numOfPairFinished = 0;

    void onFirstFrame() override;

    /// Switches a switch on and tests the puzzle 0.25 s later.
    void SwitchUpPuzzle(int index);
    void CheckPuzzle();
    /// Counts the finished pairs; false when two or more pairs are half done.
    bool CheckCanContinue();
    void ResetPuzzle();
    void PuzzleSolved();
    void SetupPuzzle();

    /// The switches solved it; a temporary solve does not count. Kept until ResetPuzzle.
    bool solvedBySwitches() const { return solvedBySwitches_; }

    static void describe(engine::TypeInfo<ElectricPuzzle>& t);

private:
    void playOnce(const Clip& clip);
    void showIndicator(std::size_t index, bool shown);

    RoomRandom rng;
    bool solvedBySwitches_ = false;
};
