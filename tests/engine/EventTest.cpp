/*
 * Checks the order in which an event calls its handlers, what changes made during a raise do, and
 * how handlers tied to an owner end with it.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/World.h"

using namespace engine;

namespace {
// An empty component, used just for its lifetime as an owner.
class Owner : public Behaviour<Owner> {};
}

TEST(Events, RaiseRules) {
  Event<int> ev;
  ev.Raise(1);  // no subscriber: nothing
  std::vector<std::string> calls;
  EventToken a = ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto twice = [&](int v) { calls.push_back("t" + std::to_string(v)); };
  // Adding the same callable twice makes two subscriptions, so it runs twice per raise.
  ev.Add(twice);
  ev.Add(twice);
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "t1", "t1"}));
  ev.Remove(a);
  ev.Remove(a);       // absent: no-op
  ev.Remove(12345);   // never added: no-op
  calls.clear();
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"t2", "t2"}));
}

TEST(Events, RaiseWalksTheSnapshot) {
  Event<> ev;
  std::vector<std::string> calls;
  // Declared ahead of the handlers because the first one captures both by reference, and later
  // gets its token after that handler is added.
  EventToken self = 0, later = 0;
  self = ev.Add([&] {
    calls.push_back("self");
    ev.Remove(self);
    ev.Remove(later);
    ev.Add([&] { calls.push_back("added"); });
  });
  later = ev.Add([&] { calls.push_back("later"); });
  ev.Raise();
  // Removed during the raise: still called this time; added: waits for the next raise.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
  calls.clear();
  ev.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Events, OwnedHandlersAreSkippedOnceTheOwnerIsGoneAndRemovedByOwner) {
  World w;
  Owner* o = w.CreateObject("o")->AddComponent<Owner>();
  Event<> ev;
  int n = 0;
  ev.Add(o, [&] { ++n; });
  ev.Raise();
  EXPECT_EQ(n, 1);
  // After this o must not be used; the event has to notice by itself that the owner is gone.
  w.DestroyImmediate(o->gameObject());
  ev.Raise();
  EXPECT_EQ(n, 1);
  Owner* o2 = w.CreateObject("o2")->AddComponent<Owner>();
  ev.Add(o2, [&] { ++n; });
  ev.RemoveAll(o2);
  ev.Raise();
  EXPECT_EQ(n, 1);
}
