#include "app/game_types.hpp"

// Each subsystem joins when its library exists (the build defines NAREI_HAVE_GAME_<SUBSYSTEM>).
#if defined(NAREI_HAVE_GAME_FRAMEWORK) && __has_include("game/framework/framework_types.hpp")
#include "game/framework/framework_types.hpp"
#define NAREI_WITH_GAME_FRAMEWORK 1
#endif
#if defined(NAREI_HAVE_GAME_PRESENTATION) && __has_include("game/presentation/presentation_types.hpp")
#include "game/presentation/presentation_types.hpp"
#define NAREI_WITH_GAME_PRESENTATION 1
#endif

namespace narei {

void registerGameTypes() {
#ifdef NAREI_WITH_GAME_FRAMEWORK
    ::registerFrameworkTypes();
#endif
#ifdef NAREI_WITH_GAME_PRESENTATION
    ::registerPresentationTypes();
#endif
}

}  // namespace narei
