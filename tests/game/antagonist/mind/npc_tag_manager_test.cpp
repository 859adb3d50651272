/*
 * Checks that the character registry is a snapshot, taken at its creation and retaken on an
 * explicit RefreshNPCDetectionTags call. RegistryWorld builds a small cast with the registry last,
 * and each test then changes a character and compares the lists before or after a refresh.
 * Stepping the world alone leaves the lists as they were, so the tests step to let a change settle
 * and refresh to see it listed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using mind_test::CharacterWorld;

namespace {

// Unwraps the references so that a whole list, order included, can be compared with plain
// addresses in one expectation. An entry whose character has been destroyed comes out as a null
// pointer.
template <class T>
std::vector<T*> targets(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    for (const engine::Ref<T>& r : list) out.push_back(r.get());
    return out;
}

/// The player, her and two NPCs, one of them switched off, all there before the registry is made.
struct RegistryWorld {
    // Members are initialised in declaration order, so this order is part of the setup: the
    // registry must stay last to find the cast in place, and Zazive must already be switched off
    // by then.
    CharacterWorld w;
    mind_test::PlayerBody player = w.player();
    mind_test::HerBody her = w.her({4.0f, 0.0f, 0.0f});
    mind_test::NPCBody duz = w.npc("Duz", NPCCharacter::Duz, {-4.0f, 0.0f, 0.0f});
    mind_test::NPCBody zazive = asleep(w.npc("Zazive", NPCCharacter::Zazive, {-8.0f, 0.0f, 0.0f}));
    NPCTagManager& registry = w.tw.create("NPCTagManager").addComponent<NPCTagManager>();

    static mind_test::NPCBody asleep(mind_test::NPCBody b) {
        b.root.setActive(false);
        return b;
    }
};

TEST(NPCTagManagerTest, OnCreationItIsTheInstanceAndListsThePresentCharacters) {
    RegistryWorld r;
    EXPECT_EQ(NPCTagManager::instance.get(), &r.registry);
    // The expected order is the order in which the characters were created; Zazive is left out
    // because his object is inactive.
    EXPECT_EQ(targets(r.registry.npcTags), (std::vector<NPCDetectionTag*>{&r.player.tag, &r.her.tag, &r.duz.tag}));
    EXPECT_EQ(targets(r.registry.listOfNPCActive), std::vector<NPCAI*>{&r.duz.brain});
    EXPECT_EQ(targets(r.registry.listOfDarozur), std::vector<DarozurAI*>{&r.her.mind});
}

TEST(NPCTagManagerTest, ACharacterSwitchedOnLaterIsMissingUntilTheNextRefresh) {
    RegistryWorld r;
    r.zazive.root.setActive(true);
    r.w.tw.step();
    EXPECT_EQ(r.registry.npcTags.size(), 3u);
    r.registry.RefreshNPCDetectionTags();
    EXPECT_EQ(targets(r.registry.npcTags),
              (std::vector<NPCDetectionTag*>{&r.player.tag, &r.her.tag, &r.duz.tag, &r.zazive.tag}));
    EXPECT_EQ(targets(r.registry.listOfNPCActive), (std::vector<NPCAI*>{&r.duz.brain, &r.zazive.brain}));
    EXPECT_EQ(NPCTagManager::instance.get(), &r.registry);
}

TEST(NPCTagManagerTest, EachRefreshBuildsFreshListsAndAKeptListKeepsItsContents) {
    RegistryWorld r;
    // Taken by value, so it keeps its own three entries through the refresh. The later list is
    // bound by reference instead, because its address is compared with the registry's member.
    const std::vector<engine::Ref<NPCDetectionTag>> before = r.registry.GetListOfNPCDetectionTags();
    r.zazive.root.setActive(true);
    r.registry.RefreshNPCDetectionTags();
    const std::vector<engine::Ref<NPCDetectionTag>>& after = r.registry.GetListOfNPCDetectionTags();
    EXPECT_EQ(before.size(), 3u);
    EXPECT_EQ(after.size(), 4u);
    EXPECT_EQ(&after, &r.registry.npcTags) << "the live list";
}

TEST(NPCTagManagerTest, ADestroyedCharacterReadsAsNoneAndTheRefreshPassesOverIt) {
    RegistryWorld r;
    r.w.tw.world().destroy(r.duz.root);
    r.w.tw.step();
    ASSERT_EQ(r.registry.npcTags.size(), 3u) << "removed characters stay listed until a refresh";
    // Duz was the third character listed, hence index 2 here and index 0 among the NPCs.
    EXPECT_EQ(r.registry.npcTags[2].get(), nullptr);
    EXPECT_EQ(r.registry.listOfNPCActive[0].get(), nullptr);
    r.registry.RefreshNPCDetectionTags();
    // Zazive is still switched off in this test, so with Duz gone no active NPC is left to list.
    EXPECT_EQ(targets(r.registry.npcTags), (std::vector<NPCDetectionTag*>{&r.player.tag, &r.her.tag}));
    EXPECT_TRUE(r.registry.listOfNPCActive.empty());
}

}  // namespace
