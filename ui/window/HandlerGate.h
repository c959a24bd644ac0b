#pragma once
// Keeps the game's handlers in turn while the window serves assistive
// technology in the middle of a move chain.
//
// Between two hops the game naps; the window then lets events other than a
// person's input run (Serve), so that a screen reader's questions are
// answered at once. A handler asked for meanwhile (a screen reader's press,
// a posted click, a close) must not run inside the chain: it waits in line
// and runs, in order, when the outermost handler has returned, or at the
// point where "Auto" lets events run (RunWaiting), as a click made then
// would.
//
//   gate.Run([&] { game.comHint_Click(); });   // now, or later in line
//   gate.Serve([] { processEvents(...); });    // inside a nap

#include <deque>
#include <functional>

namespace kelvora {

class HandlerGate {
 public:
  using Handler = std::function<void()>;

  // Runs `handler` now, unless the game is napping inside a handler: then in line.
  void Run(Handler handler);
  // Runs `events` with every handler they ask for held in line.
  void Serve(const std::function<void()>& events);
  // Runs the handlers in line, oldest first (also those they add).
  void RunWaiting();

  bool Serving() const { return serving_ > 0; }
  bool Waiting() const { return !waiting_.empty(); }

 private:
  void RunNow(const Handler& handler);

  std::deque<Handler> waiting_;
  int depth_ = 0;    // handlers running, nested
  int serving_ = 0;  // inside Serve
};

}  // namespace kelvora
