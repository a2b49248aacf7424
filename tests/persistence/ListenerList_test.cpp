#include "common/ListenerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
TEST(ListenerList, CallsInSubscriptionOrderUntilTheHandleGoes) {
  ListenerList<int> list;
  std::vector<std::string> calls;
  auto a = list.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    auto b = list.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    list.Notify(1);
    EXPECT_TRUE(b.active());
  }
  list.Notify(2);
  a.Reset();
  list.Notify(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(a.active());
}

TEST(ListenerList, AMovedHandleKeepsTheSubscription) {
  ListenerList<> list;
  int calls = 0;
  ListenerList<>::Subscription kept;
  {
    auto first = list.Subscribe([&] { ++calls; });
    kept = std::move(first);
  }
  list.Notify();
  EXPECT_EQ(calls, 1);
  ListenerList<>::Subscription other = list.Subscribe([&] { calls += 10; });
  kept = std::move(other);  // the first call-back goes, the second stays
  list.Notify();
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(list.size(), 1u);
}

// Call-backs that change the list while it is being told.
TEST(ListenerList, ChangesDuringARoundAreSafe) {
  ListenerList<> list;
  std::vector<std::string> calls;
  std::optional<ListenerList<>::Subscription> second, self, added;
  auto first = list.Subscribe([&] {
    calls.push_back("first");
    second.reset();  // removed before its turn: not called this round
    if (!added)
      added = list.Subscribe([&] { calls.push_back("added"); });  // waits for the next round
  });
  second = list.Subscribe([&] { calls.push_back("second"); });
  self = list.Subscribe([&] {
    calls.push_back("self");
    self.reset();  // removes itself while it runs
  });
  list.Notify();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  list.Notify();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ListenerList, AHandleMayOutliveItsList) {
  auto list = std::make_unique<ListenerList<>>();
  int calls = 0;
  auto handle = list->Subscribe([&] { ++calls; });
  list->Notify();
  list.reset();
  EXPECT_FALSE(handle.active());
  handle.Reset();  // nothing left to remove from
  EXPECT_EQ(calls, 1);
}
}  // namespace
