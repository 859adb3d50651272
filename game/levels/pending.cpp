// Operations of level classes that other subsystems already call; each is replaced when its class is built.
#include "engine/core/log.hpp"
#include "game/levels/apartment_morpher.hpp"
#include "game/levels/ending_sequence_controller.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/items_manager.hpp"
#include "game/levels/page_spawn_manager.hpp"

void LevelColorSettings::SetupFakeMorning() { engine::log::info("not built yet: LevelColorSettings::SetupFakeMorning"); }

void LevelColorSettings::ChangeToDreamStateColor() {
    engine::log::info("not built yet: LevelColorSettings::ChangeToDreamStateColor");
}

void ApartmentMorpher::StartInitiateApartmentSettings() {
    engine::log::info("not built yet: ApartmentMorpher::StartInitiateApartmentSettings");
}

void ApartmentMorpher::StartMobileRinging(engine::Ref<NPCController>) {
    engine::log::info("not built yet: ApartmentMorpher::StartMobileRinging");
}

void EndingSequenceController::StartGoodEndingSequence() {
    engine::log::info("not built yet: EndingSequenceController::StartGoodEndingSequence");
}

void PageSpawnManager::RespawnJournalForce(engine::Ref<engine::Transform>, std::vector<engine::Ref<engine::Transform>>,
                                           float) {
    engine::log::info("not built yet: PageSpawnManager::RespawnJournalForce");
}

void PageSpawnManager::RespawnJournal(engine::Ref<engine::Transform>) {
    engine::log::info("not built yet: PageSpawnManager::RespawnJournal");
}

void LevelColorSettings::SetupNormalProfile() { engine::log::info("not built yet: LevelColorSettings::SetupNormalProfile"); }

void ApartmentMorpher::MorphApartment(LevelColorProfile, SoundTypeChosen, bool, float) {
    engine::log::info("not built yet: ApartmentMorpher::MorphApartment");
}


