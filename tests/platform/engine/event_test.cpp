/*
 * Checks what a raise does when its own listeners change the list, destroy the event or throw.
 */
#include "platform/engine/event.h"

#include <gtest/gtest.h>

namespace Jorvane {
namespace {

struct Listener : Tracked {};

TEST(Event, MayBeChangedWhileItIsRaised) {
  Event<> event;
  Listener first, removed;
  std::optional<Listener> destroyed(std::in_place);
  std::string heard;
  event.Subscribe(first, [&] {
    heard += 'a';
    // The closure goes on using its captures after this, so the event must keep it alive until it
    // returns.
    event.Unsubscribe(first);
    event.Unsubscribe(removed);
    destroyed.reset();
    // Is heard only from the next raise: the first gives "ad", and the second adds "de" because
    // the listener noting 'a' has left.
    event.Subscribe([&] { heard += 'e'; });
  });
  event.Subscribe(removed, [&] { heard += 'b'; });
  event.Subscribe(*destroyed, [&] { heard += 'c'; });
  event.Subscribe([&] { heard += 'd'; });
  event.Raise();
  EXPECT_EQ(heard, "ad");
  event.Raise();
  EXPECT_EQ(heard, "adde");
}

TEST(Event, MayBeDestroyedWhileItIsRaised) {
  auto event = std::make_unique<Event<int>>();
  int sum = 0;
  for (int i = 0; i < 2; ++i) {
    event->Subscribe([&](int value) {
      // The second listener still runs after this, giving 3 + 3 = 6; its own reset finds a null
      // pointer and does nothing.
      event.reset();
      sum += value;
    });
  }
  event->Raise(3);
  EXPECT_EQ(sum, 6);
}

TEST(Event, AListenerThatThrowsStopsTheRestUnlessTheRaiserCatches) {
  Event<> event;
  int heard = 0, caught = 0;
  event.Subscribe([] { throw std::out_of_range("first"); });
  event.Subscribe([&] { ++heard; });
  EXPECT_THROW(event.Raise(), std::out_of_range);
  EXPECT_EQ(heard, 0);
  // Hands the exception to the callback and goes on to the second listener, which the plain raise
  // above never reached.
  event.RaiseCatching([&](const std::exception&) { ++caught; });
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(caught, 1);
}

}  // namespace
}  // namespace Jorvane
