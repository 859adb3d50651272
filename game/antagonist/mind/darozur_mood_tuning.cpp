// Her per-difficulty tuning as data: the creation pass and the start pass, a row per field.
#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

#include "engine/core/random.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"

namespace {

using M = DarozurMoodController;
using C = DarozurController;

/// What a pass writes into one field: nothing, a value, or a draw of 30 to 50 (both ends included).
struct Tuned {
    // The kind is kept apart from the value so that a written 0 differs from an untouched field:
    // v(0) resets a field, while a default Tuned leaves it alone.
    enum class Kind { Unchanged, Value, Random30To50 } kind = Kind::Unchanged;
    float value = 0.0f;
};

// Marks a cell that writes nothing: the field keeps whatever it had before the pass.
constexpr Tuned _{};
// Floats, counts, flags and the persona all travel as one float and are converted back in apply.
// The whole numbers in the tables are small enough for a float to hold exactly.
constexpr Tuned v(float value) { return {Tuned::Kind::Value, value}; }
// The persona is carried as its enumerator's number, so Rovedov becomes 1 and turns back into the
// enumerator when applied.
constexpr Tuned sweet() { return v(static_cast<float>(NareiState::Rovedov)); }
constexpr Tuned random30To50{Tuned::Kind::Random30To50, 0.0f};

/// The start pass's columns; Halloween and DebugMode have none (the creation values stand).
enum class Column : std::size_t { Normal, Hard, Easy, EasyChallengeEasy, Rovedov, Nightmare };
// Must equal the number of enumerators in Column, because an enumerator's value is used directly
// as the index into a row. A new column needs this raised and a cell added to the rows; a row left
// one cell short would end in Unchanged, without a compile error.
constexpr std::size_t kColumns = 6;

// A pointer to member names the field without naming an object, so one constant table serves any
// instance. A field of another type needs its own alternative here, and apply must be able to
// convert a float to it.
template <class Owner>
using Field = std::variant<float Owner::*, int Owner::*, bool Owner::*, NareiState Owner::*>;

struct MoodRow {
    Field<M> field;
    // Written first, by ApplyCreationTuning. A start cell then either replaces it or lets it
    // stand.
    Tuned creation;
    std::array<Tuned, kColumns> start;  // Normal, Hard, Easy, Easy with challenge Easy, Rovedov, Nightmare
};

// The controller has no creation cell, so its untouched cells leave the value the controller
// itself holds when the start pass runs.
struct ControllerRow {
    Field<C> field;
    std::array<Tuned, kColumns> start;
};

// Short names that keep the flag cells readable. They are ordinary written values, so f actively
// clears a flag, which an untouched cell does not.
constexpr Tuned f = v(0.0f);  // false
constexpr Tuned t = v(1.0f);  // true

// clang-format off
const MoodRow kMoodRows[] = {
    //  field                                        creation        Normal    Hard       Easy     EasyEasy  Rovedov   Nightmare
    {&M::HarrassPlayerCooldown,                      v(60),          {_,       _,         _,       _,        _,        _}},
    {&M::HarrassPlayerSecondCooldown,                v(30),          {_,       _,         _,       _,        _,        _}},
    {&M::AmbushPlayerCooldown,                       v(0),           {v(60),   _,         v(100),  v(100),   _,        v(60)}},
    {&M::PowerShutDownCoolDown,                      v(30),          {v(80),   _,         _,       _,        _,        v(80)}},
    {&M::CheckWindowsCoolDown,                       v(0),           {_,       _,         _,       _,        _,        _}},
    {&M::lookingAtCameraCoolDown,                    v(25),          {v(100),  _,         v(100),  v(100),   _,        v(100)}},
    {&M::hideBehindDeskCoolDown,                     v(0),           {v(60),   _,         v(100),  v(100),   _,        v(60)}},
    {&M::comeHereCoolDown,                           v(0),           {v(0),    _,         _,       _,        _,        v(0)}},
    {&M::ridingCoolDown,                             v(0),           {v(20),   _,         v(40),   v(100),   v(60),    v(20)}},
    {&M::hideAndSeekCoolDown,                        v(0),           {v(60),   _,         v(90),   v(200),   _,        v(60)}},
    {&M::holdTheDoorCoolDown,                        v(0),           {v(30),   _,         v(30),   v(30),    _,        v(30)}},
    {&M::delayAfterActing,                           v(30),          {_,       _,         _,       _,        _,        _}},
    {&M::timeBetweenQuickSwitch,                     _,              {_,       _,         _,       _,        _,        _}},
    {&M::waitBeforeReveal,                           _,              {_,       _,         _,       _,        _,        _}},
    {&M::timeBetweenKnifeThrow,                      v(30),          {v(30),   v(10),     v(60),   v(60),    v(10),    v(30)}},
    {&M::damagePerSwing,                             v(10),          {v(10),   v(10),     v(5),    v(5),     v(5),     v(10)}},
    {&M::runBackTime,                                v(5),           {v(10),   _,         v(20),   v(20),    _,        v(10)}},
    {&M::damageDealthBeforeDecidingToTakeRest,       v(40),          {v(60),   v(500),    v(90),   v(90),    v(90),    v(60)}},
    {&M::darozurDamageLevel1,                        _,              {v(90),   v(1000),   v(120),  v(220),   v(120),   v(90)}},
    {&M::darozurDamageLevel2,                        _,              {v(180),  v(2000),   v(240),  v(340),   v(240),   v(180)}},
    {&M::darozurDamageLevel3,                        _,              {v(270),  v(3000),   v(360),  v(460),   v(360),   v(270)}},
    {&M::maxNumberOfTimeCanGiveMercy,                v(0),           {v(5),    _,         v(10),   v(10),    v(100),   v(5)}},
    {&M::mercyTokens,                                _,              {v(1),    v(0),      v(3),    v(10),    v(0),     v(1)}},
    {&M::numberOfTimesCanSeeBook,                    _,              {v(0),    v(0),      v(1),    v(5),     v(0),     v(0)}},
    {&M::totalTimeBeforeCanTellCodeAgain,            _,              {v(180),  v(180),    v(90),   v(90),    v(180),   v(180)}},
    {&M::canTellNumber,                              v(0),           {v(0),    _,         v(0),    v(0),     _,        v(0)}},
    {&M::canGiveLockedRoomKey,                       v(0),           {v(0),    _,         v(0),    v(0),     _,        v(0)}},
    {&M::timeBeforeCanGiveLockedRoomKey,             _,              {v(360),  _,         v(180),  v(180),   _,        v(360)}},
    {&M::timeSinceNextAttack,                        _,              {_,       v(0.25f),  _,       _,        _,        _}},
    {&M::timeSinceTurnedYangire,                     v(9),           {_,       v(100),    _,       _,        _,        _}},
    {&M::timeSinceTurnedDarozur,                     random30To50,   {_,       _,         _,       _,        v(100),   v(100)}},
    {&M::numberOfTimeSwitchedToYangire,              _,              {_,       v(1),      _,       _,        _,        _}},
    {&M::numberOfTimeSwitchedToDarozur,              _,              {_,       v(1),      _,       _,        v(1),     _}},
    {&M::nareiState,                                 _,              {_,       _,         _,       _,        sweet(),  sweet()}},
    {&M::isPermYangire,                              _,              {f,       f,         f,       f,        f,        f}},
    {&M::canShutDownPower,                           t,              {_,       _,         t,       t,        t,        _}},
    {&M::canPlayHideAndSeek,                         t,              {_,       _,         _,       _,        _,        _}},
    {&M::canStealKey,                                t,              {_,       _,         t,       t,        _,        _}},
    {&M::canRidePlayer,                              t,              {_,       _,         _,       _,        f,        _}},
    {&M::canLookThroughCameras,                      t,              {_,       _,         f,       f,        _,        _}},
    {&M::canGetAngry,                                t,              {_,       _,         _,       _,        f,        _}},
    {&M::canMakeBleed,                               t,              {t,       _,         f,       f,        _,        t}},
    {&M::nonLethal,                                  f,              {_,       _,         _,       _,        t,        _}},
    {&M::passiveNarei,                               _,              {_,       _,         _,       _,        t,        _}},
    {&M::ableToThrowKnife,                           _,              {_,       _,         _,       _,        t,        f}},
    {&M::ableToStringTrap,                           _,              {t,       t,         t,       f,        f,        f}},
    {&M::canGetAngryIfHoldingBook,                   _,              {_,       _,         _,       f,        _,        _}},
    {&M::angryAtStart,                               _,              {_,       _,         _,       f,        _,        _}},
    {&M::canGetAngryWhenPushed,                      _,              {_,       _,         _,       _,        _,        _}},
    {&M::ableToTellCode,                             _,              {t,       f,         t,       t,        f,        f}},
    {&M::ableToPlayRPSForKey,                        _,              {t,       f,         t,       t,        f,        f}},
    {&M::weakenedSpeed,                              _,              {f,       f,         t,       t,        t,        f}},
    {&M::canPickUpKey,                               _,              {t,       t,         t,       f,        f,        t}},
    {&M::canStealKeyFromHand,                        _,              {t,       t,         t,       t,        f,        t}},
};

// The two stamina rows carry the same cells, so where they are written her current stamina starts
// equal to her total; change them together. Hard, Rovedov and Nightmare leave both alone.
const ControllerRow kControllerRows[] = {
    //  field                                        Normal    Hard      Easy      EasyEasy  Rovedov   Nightmare
    {&C::chaseSpeed,                                 {v(6),    v(7),     v(6),     v(6),     v(4),     v(6)}},
    {&C::runSpeed,                                   {v(10),   v(10),    v(8),     v(8),     v(7),     v(10)}},
    {&C::shortPrediction,                            {v(0.5f), v(0.8f),  v(0.25f), v(0.25f), v(0.1f),  v(0.5f)}},
    {&C::nareiTotalStamina,                          {v(25),   _,        v(15),    v(10),    _,        _}},
    {&C::nareiStamina,                               {v(25),   _,        v(15),    v(10),    _,        _}},
    {&C::numberOfTimesAttackBeforeGoesForStab,       {v(6),    _,        v(8),     v(10),    _,        _}},
    {&C::numberOfMissedAttackConvert,                {v(8),    _,        v(10),    v(12),    _,        _}},
    {&C::hasKnife,                                   {_,       _,        _,        _,        f,        f}},
    {&C::isFirstTimeSaw,                             {_,       f,        _,        _,        f,        f}},
    {&C::firstTimeSayingFound,                       {_,       f,        _,        _,        f,        f}},
};
// clang-format on

// Every field the tuning names once; the controller's table has one row per field it writes.
static_assert(std::size(kMoodRows) == 54, "one row per tuned field of the mood");
// Guards the number of rows only: it stops the build when a row is added or lost, but does not
// notice one field listed twice in place of another.
static_assert(std::size(kControllerRows) == 10, "one row per controller field the start pass writes");

// Converts one cell to the type of its field and stores it. Both tables go through here, with
// Owner being the mood or the controller.
template <class Owner>
void apply(Owner& owner, const Field<Owner>& field, const Tuned& tuned) {
    // Leaves before the draw below, so an untouched cell neither writes the field nor uses up a
    // random number.
    if (tuned.kind == Tuned::Kind::Unchanged) return;
    // The draw happens when the cell is applied and not when the table is built, so each creation
    // pass gets a new value.
    const float value = tuned.kind == Tuned::Kind::Random30To50 ? engine::Random::range(30.0f, 50.0f) : tuned.value;
    // The visitor is compiled once for each member type in the variant, and the stored pointer
    // picks the matching one at run time.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(owner.*member)>;
            // Flags become true for any value other than 0. The other types use a cast, which
            // drops the fraction for a count: 2.5 in an int row would be stored as 2, so cells for
            // counts should be whole numbers.
            if constexpr (std::is_same_v<T, bool>) owner.*member = value != 0.0f;
            else owner.*member = static_cast<T>(value);
        },
        field);
}

/// The start pass's column for the run, or none on Halloween and DebugMode.
bool columnFor(DifficultyChosen difficulty, ChallengeChosen challenge, Column& out) {
    // The switch has no default, so a compiler with that warning enabled can point out a new
    // difficulty that is not handled. The out parameter is written only on the paths that return
    // true and must not be relied on otherwise.
    switch (difficulty) {
    case DifficultyChosen::Normal: out = Column::Normal; return true;
    case DifficultyChosen::Hard: out = Column::Hard; return true;
    case DifficultyChosen::Easy:
        // The challenge matters only here; on every other difficulty it is ignored.
        out = challenge == ChallengeChosen::Easy ? Column::EasyChallengeEasy : Column::Easy;
        return true;
    case DifficultyChosen::Rovedov: out = Column::Rovedov; return true;
    case DifficultyChosen::Nightmare: out = Column::Nightmare; return true;
    case DifficultyChosen::Halloween:
    case DifficultyChosen::DebugMode: return false;
    }
    // Reached only by a value that matches none of the cases, which is treated like a run without
    // a column.
    return false;
}

}  // namespace

// Starts from the field initialisers in the class and must run before the start pass, whose
// untouched cells rely on it. PowerShutDownCoolDown shows the layers: 300 from the class, 30 after
// this pass, then 80 on Normal, while Hard keeps the 30.
void DarozurMoodController::ApplyCreationTuning() {
    for (const MoodRow& row : kMoodRows) apply(*this, row.field, row.creation);
    // Forgets the ids already offered, so GiveLockedRoomKeyId starts again with nothing excluded.
    listOfKeyIdSpawned.clear();
}

void DarozurMoodController::ApplyStartTuning() {
    // Stands before the early return, so it also happens on Halloween and DebugMode. It is
    // relative, unlike the table writes: from the initial 0 it gives -1, and a second start pass
    // would give -2.
    --numberOfTimesSlamedDoorOnFace;
    const GameData* data = GameData::instance.get();
    // Without game data the challenge is Normal and difficulty() answers Normal too, so the Normal
    // column is used.
    const ChallengeChosen challenge = data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
    Column column{};
    // Without a column nothing more is written, neither to the mood nor to the controller, and the
    // eye is not switched.
    if (!columnFor(difficulty(), challenge, column)) return;
    const auto index = static_cast<std::size_t>(column);
    // The mood rows need no companion, so they are applied even when the controller or the AI is
    // absent.
    for (const MoodRow& row : kMoodRows) apply(*this, row.field, row.start[index]);
    // The controller must already have been fetched, or its ten fields are skipped silently.
    if (DarozurController* body = controller.get()) {
        for (const ControllerRow& row : kControllerRows) apply(*body, row.field, row.start[index]);
    }
    // On these two columns the table writes the sweet persona straight into nareiState without
    // going through SwitchNareiState, so the eye has to be brought into line here. A column that
    // is given sweet() later must be added to this test as well.
    if (column == Column::Rovedov || column == Column::Nightmare) {
        if (DarozurAI* mind = ai.get()) mind->SwitchNareiEye(NareiState::Rovedov);
    }
}
