/*
 * Checks buying special info with keys, from the outcome of a single purchase to the order of its
 * writes and notices. Each test builds a UserDataManager over a store held in memory and compares
 * what the profile reports with what the store holds. A watching store adds the batch depth of
 * each write, so the tests can tell that a purchase is saved as one unit before anyone hears of
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "support/BatchWatchingStore.h"

namespace {
using Kind = UserDataManager::SpecialInfoKind;
using Result = UserDataManager::Purchase::Result;

// The price is 3 in each row, so 2 keys leave 1 missing and stay 2, while 10 keys become 7.
TEST(KeyPurchase, KeysAgainstThePrice) {
  struct Case {
    const char* name;
    Kind kind;
    int keys;
    bool isSpecial;
    bool boughtBefore;
    Result result;
    int missing;
    int keysAfter;
  };
  const Case cases[] = {
      {"exactly enough", Kind::Character, 3, true, false, Result::Bought, 0, 0},
      {"more than enough", Kind::Clue, 10, true, false, Result::Bought, 0, 7},
      {"one short", Kind::Character, 2, true, false, Result::ShortOfKeys, 1, 2},
      {"none", Kind::Clue, 0, true, false, Result::ShortOfKeys, 3, 0},
      {"bought before", Kind::Character, 5, true, true, Result::AlreadyOpen, 0, 5},
      {"not special", Kind::Clue, 5, false, false, Result::AlreadyOpen, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore store;
    const std::string flagKey = c.kind == Kind::Character
                                    ? UserDataManager::CharacterSpecialInfoKey(21)
                                    : UserDataManager::ClueSpecialInfoKey(2);
    // The keys and the flag go into the store before the profile is built, because the profile
    // takes its key count from there.
    store.SetInt("user_keycnt", c.keys);
    if (c.boughtBefore) store.SetInt(flagKey, 1);
    UserDataManager profile(store, nullptr);
    int told = 0;
    auto subscription = profile.keyCntListeners.Subscribe([&] { ++told; });
    const int id = c.kind == Kind::Character ? 21 : 2;
    const UserDataManager::Purchase p = profile.BuySpecialInfo(c.kind, id, c.isSpecial, 3);
    EXPECT_EQ(p.result, c.result);
    EXPECT_EQ(p.missingKeys, c.missing);
    EXPECT_EQ(profile.keyCnt, c.keysAfter);
    EXPECT_EQ(store.GetInt("user_keycnt"), c.keysAfter);
    // A refused purchase leaves the flag as it was seeded, so it reads 1 only for a row bought now
    // or before.
    const bool open = c.result == Result::Bought || c.boughtBefore;
    EXPECT_EQ(profile.IsSpecialInfoBought(c.kind, id), open && c.isSpecial);
    EXPECT_EQ(store.GetInt(flagKey), open ? 1 : 0);
    EXPECT_EQ(told, c.result == Result::Bought ? 1 : 0);
  }
}

TEST(KeyPurchase, KeysAndUnlockAreOneBatchAndTheListenersComeAfter) {
  BatchWatchingStore store;
  store.inner.SetInt("user_keycnt", 4);
  UserDataManager profile(store, nullptr);
  // Forgets the writes made while the profile was built, so the two counted below belong to the
  // purchase.
  store.writes.clear();
  const int batchesBefore = store.outermostBatches;
  // Both start at -1, so a callback that never runs cannot pass for the expected zeros.
  int depthWhenTold = -1, keysWhenTold = -1;
  profile.onCallRenewKeyCnt = [&] {
    depthWhenTold = store.depth();
    keysWhenTold = store.inner.GetInt("user_keycnt");
  };
  ASSERT_EQ(profile.BuySpecialInfo(Kind::Character, 9, true, 4).result, Result::Bought);
  ASSERT_EQ(store.writes.size(), 2u);
  for (const BatchWatchingStore::Write& w : store.writes) EXPECT_EQ(w.depth, 1) << w.key;
  EXPECT_EQ(store.writes[0].key, "user_keycnt");
  EXPECT_EQ(store.writes[1].key, UserDataManager::CharacterSpecialInfoKey(9));
  // Both writes at depth 1 could still come from two batches; one more outermost batch rules that
  // out.
  EXPECT_EQ(store.outermostBatches, batchesBefore + 1);
  EXPECT_EQ(depthWhenTold, 0);
  EXPECT_EQ(keysWhenTold, 0);
}

TEST(KeyPurchase, TheTitleSlotIsToldBeforeTheSubscribers) {
  MemoryKeyValueStore store;
  UserDataManager profile(store, nullptr);
  std::vector<std::string> order;
  profile.onCallRenewKeyCnt = [&] { order.push_back("title"); };
  auto a = profile.keyCntListeners.Subscribe([&] { order.push_back("a"); });
  auto b = profile.keyCntListeners.Subscribe([&] { order.push_back("b"); });
  profile.SumKeyCnt(2);
  EXPECT_EQ(order, (std::vector<std::string>{"title", "a", "b"}));
}
}  // namespace
