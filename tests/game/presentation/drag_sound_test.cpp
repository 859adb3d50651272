/*
 * Checks when a dragged object makes its scrape sound, by counting the records the audio system
 * keeps. One test covers the mode that sounds again after a release, the other the mode that is
 * spent after one sound. The second also carries the component's saveable fields from one object
 * to a fresh one, as a save and load would.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/drag_sound.hpp"
#include "game/presentation/presentation_types.hpp"

using namespace engine;

namespace {

struct DragSoundTest : ::testing::Test {
    engine::testing::TestWorld tw;
    void SetUp() override {
        registerAudioTypes();
        registerPresentationTypes();
    }

    DragSound& crate(dragSoundType type) {
        GameObject& g = tw.create("Crate");
        g.transform().setPosition(Vector3(0, 1, 4));
        auto& drag = g.addComponent<DragSound>();
        drag.soundType = type;
        drag.dragSound = std::make_shared<AudioClip>("scrape", 0.5f);
        drag.dragVolume = 0.8f;
        return drag;
    }

    // Counting also empties the records, so a result covers just the sounds since the previous
    // call.
    int heard() {
        auto& audio = tw.world().system<AudioSystem>();
        const int n = static_cast<int>(audio.records().size());
        audio.clearRecords();
        return n;
    }

    /// What a save stores for the component: its saveable fields by name.
    static Json capture(const DragSound& drag) {
        Json record = Json::object();
        PathReferenceWriter writer;
        for (const FieldInfo& f : drag.type().fields()) {
            if (f.saveable) record[f.name] = f.get(drag.type().self(&drag), writer);
        }
        return record;
    }

    // The ASSERT macros return from the function they stand in, so this helper has to return void.
    // A failure in it stops the restore but not the calling test.
    static void restore(DragSound& drag, const Json& record) {
        NullReferenceReader reader;
        for (auto it = record.begin(); it != record.end(); ++it) {
            const FieldInfo* f = drag.type().field(it.key());
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->saveable);
            std::string error;
            ASSERT_TRUE(f->set(drag.type().self(&drag), it.value(), reader, error)) << error;
        }
    }
};

}  // namespace

TEST_F(DragSoundTest, DefaultSoundsOncePerGrab) {
    DragSound& drag = crate(dragSoundType::Default);
    drag.gameObject().sendMessage("OnRigidbodyDrag");
    ASSERT_EQ(tw.world().system<AudioSystem>().records().size(), 1u);
    const SoundRecord& r = tw.world().system<AudioSystem>().records().front();
    EXPECT_EQ(r.position, Vector3(0, 1, 4));
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
    // Drops the first grab's record, so that the zero expected below counts the two repeated grabs
    // alone.
    heard();
    drag.OnRigidbodyDrag();
    drag.OnRigidbodyDrag();
    EXPECT_EQ(heard(), 0) << "holding and grabbing again without a release";
    // The release re-arms the sound; the next grab is heard again.
    drag.gameObject().sendMessage("OnRigidbodyRelease");
    drag.OnRigidbodyDrag();
    EXPECT_EQ(heard(), 1);
}

TEST_F(DragSoundTest, OnceStaysSpentAcrossASaveAndLoad) {
    DragSound& before = crate(dragSoundType::Once);
    EXPECT_EQ(capture(before), Json({{"isPlayed", false}})) << "isPlayed is the one saveable field";
    before.OnRigidbodyDrag();
    EXPECT_EQ(heard(), 1);
    const Json saved = capture(before);
    EXPECT_EQ(saved, Json({{"isPlayed", true}}));

    // the level is loaded again: a fresh object from the scene, then the save's record by field name
    DragSound& after = crate(dragSoundType::Once);
    // The fresh object starts with isPlayed false. The restored true has to silence both grabs,
    // even with a release between them.
    restore(after, saved);
    after.OnRigidbodyDrag();
    after.OnRigidbodyRelease();
    after.OnRigidbodyDrag();
    EXPECT_EQ(heard(), 0);
    EXPECT_TRUE(after.isPlayed);
}
