/*
 * Fills the engine's type registry with the presentation classes, pairing each C++ type with a
 * text name. The one function runs top to bottom without conditions and keeps no state of its own.
 * Fields, methods and sequences are not listed here: classes such as MenuEvents and RPSUI name
 * theirs in their own describe(). A new class needs both its header above and an add line below,
 * because the template argument must be a declared type.
 */
#include "game/presentation/presentation_types.hpp"

#include "engine/core/asset_types.hpp"
#include "engine/core/type_info.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/language_menu.hpp"
#include "game/presentation/language_text.hpp"
#include "game/presentation/main_menu_manager.hpp"
#include "game/presentation/animated_image.hpp"
#include "game/presentation/debug_panel.hpp"
#include "game/presentation/ui_object_info.hpp"
#include "game/presentation/button_event_selector.hpp"
#include "game/presentation/challenge_panel.hpp"
#include "game/presentation/difficulty_selection_option.hpp"
#include "game/presentation/lowest_quality_settings.hpp"
#include "game/presentation/settings_page.hpp"
#include "game/presentation/item_quality_handler.hpp"
#include "game/presentation/audio_volume_controller.hpp"
#include "game/presentation/slider_value.hpp"
#include "game/presentation/blood_on_floor.hpp"
#include "game/presentation/blood_trail.hpp"
#include "game/presentation/blood_pool_control.hpp"
#include "game/presentation/wall_dripper.hpp"
#include "game/presentation/bullet_hole.hpp"
#include "game/presentation/destroy_particle.hpp"
#include "game/presentation/destroy_after.hpp"
#include "game/presentation/delay_effect.hpp"
#include "game/presentation/main_panel.hpp"
#include "game/presentation/ui_manager.hpp"
#include "game/presentation/tutorial.hpp"
#include "game/presentation/custom_button.hpp"
#include "game/presentation/menu_events.hpp"
#include "game/presentation/tab_button.hpp"
#include "game/presentation/asset_loader.hpp"
#include "game/presentation/fade_panel_control.hpp"
#include "game/presentation/rps_ui.hpp"
#include "game/presentation/steam_achievement_manager.hpp"
#include "game/presentation/steam_manager.hpp"
#include "game/presentation/ui_fade_panel.hpp"
#include "game/presentation/video_subtitles_manager.hpp"
#include "game/presentation/reel_button.hpp"
#include "game/presentation/story_page.hpp"
#include "game/presentation/story_player.hpp"
#include "game/presentation/animation_sound_events.hpp"
#include "game/presentation/audio_zone_trigger.hpp"
#include "game/presentation/drag_sound.hpp"
#include "game/presentation/impact_effect.hpp"
#include "game/presentation/interact_audio.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/spinner.hpp"
#include "game/presentation/tips_manager.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"

// The names are string literals, so renaming a C++ class leaves its registered text untouched, and
// a lookup by that text works only while the text stays the same. Each name equals the class name,
// apart from the nested Titles type further down. The order is by theme, not by dependency:
// MainMenuManager comes before LowestQualitySettings although it holds a Ref to it.
void registerPresentationTypes() {
    engine::TypeRegistry::add<UIFadePanel>("UIFadePanel");
    engine::TypeRegistry::add<FadePanelControl>("FadePanelControl");
    engine::TypeRegistry::add<SteamAchievementManager>("SteamAchievementManager");
    engine::TypeRegistry::add<SteamManager>("SteamManager");
    // reached by the level hub
    engine::TypeRegistry::add<RPSUI>("RPSUI");
    // ReelButton's videoSubtitleIndex counts into this class's scripts, so the ending gallery
    // registered below relies on it too.
    engine::TypeRegistry::add<VideoSubtitlesManager>("VideoSubtitlesManager");
    engine::TypeRegistry::add<AssetLoader>("AssetLoader");
    // the ending gallery
    engine::TypeRegistry::add<ReelButton>("ReelButton");
    engine::TypeRegistry::add<StoryPage>("StoryPage");
    engine::TypeRegistry::add<StoryPlayer>("StoryPlayer");
    // the sound director and the sound-effect components
    engine::TypeRegistry::add<SoundManager>("SoundManager");
    engine::TypeRegistry::add<AnimationSoundEvents>("AnimationSoundEvents");
    engine::TypeRegistry::add<InteractAudio>("InteractAudio");
    engine::TypeRegistry::add<DragSound>("DragSound");
    engine::TypeRegistry::add<ImpactEffect>("ImpactEffect");
    engine::TypeRegistry::add<AudioZoneTrigger>("AudioZoneTrigger");
    // localisation: language records are content assets (kind "LanguageText"), not components
    engine::TypeRegistry::add<LanguageText>("LanguageText");
    // The same text goes into two registries: the line above names the type, and this one ties the
    // asset kind to LanguageText::load, the function handed over as its loader. Changing one text
    // does not change the other.
    engine::AssetTypes::add("LanguageText", &LanguageText::load);
    engine::TypeRegistry::add<LanguageManagerGame>("LanguageManagerGame");
    // MainMenuManager refers to this type through its languages field.
    engine::TypeRegistry::add<LanguageMenu>("LanguageMenu");
    // reached by the language picker
    engine::TypeRegistry::add<MainMenuManager>("MainMenuManager");
    // reached by the loader scene
    engine::TypeRegistry::add<TipsManager>("TipsManager");
    engine::TypeRegistry::add<Spinner>("Spinner");
    // the main menu and its companions, the small UI widgets
    engine::TypeRegistry::add<MainPanel>("MainPanel");
    engine::TypeRegistry::add<ChallengePanel>("ChallengePanel");
    engine::TypeRegistry::add<DifficultySelectionOption>("DifficultySelectionOption");
    engine::TypeRegistry::add<ButtonEventSelector>("ButtonEventSelector");
    engine::TypeRegistry::add<LowestQualitySettings>("LowestQualitySettings");
    engine::TypeRegistry::add<SettingsPage>("SettingsPage");
    engine::TypeRegistry::add<ItemQualityHandler>("ItemQualityHandler");
    engine::TypeRegistry::add<AudioVolumeController>("AudioVolumeController");
    engine::TypeRegistry::add<SliderValue>("SliderValue");
    // blood and surface effects
    engine::TypeRegistry::add<BloodOnFloor>("BloodOnFloor");
    engine::TypeRegistry::add<BloodTrail>("BloodTrail");
    engine::TypeRegistry::add<BloodPoolControl>("BloodPoolControl");
    engine::TypeRegistry::add<WallDripper>("WallDripper");
    engine::TypeRegistry::add<BulletHole>("BulletHole");
    engine::TypeRegistry::add<DestroyParticle>("DestroyParticle");
    engine::TypeRegistry::add<DestroyAfter>("DestroyAfter");
    engine::TypeRegistry::add<DelayEffect>("DelayEffect");
    engine::TypeRegistry::add<UIManager>("UIManager");
    engine::TypeRegistry::add<AnimatedImage>("AnimatedImage");
    // This type is nested in UIObjectInfo. Its name joins outer and inner class with a slash where
    // C++ writes a double colon, which keeps it distinct from another type that might be called
    // plain Titles. It has its own entry beside the outer class on the next line.
    engine::TypeRegistry::add<UIObjectInfo::Titles>("UIObjectInfo/Titles");
    engine::TypeRegistry::add<UIObjectInfo>("UIObjectInfo");
    engine::TypeRegistry::add<DebugPanel>("DebugPanel");
    engine::TypeRegistry::add<Tutorial>("Tutorial");
    // Its describe() also lists the event handlers by text, such as "ButtonHoverEvent", so those
    // names need the same care as the one here.
    engine::TypeRegistry::add<MenuEvents>("MenuEvents");
    engine::TypeRegistry::add<TabButton>("TabButton");
    engine::TypeRegistry::add<CustomButton>("CustomButton");
    engine::TypeRegistry::add<DarozurGraphicQualityManager>("DarozurGraphicQualityManager");
}
