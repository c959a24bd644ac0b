#include "ui/window/HandlerGate.h"

#include <utility>

namespace kelvora {

void HandlerGate::Run(Handler handler) {
  if (Serving()) {
    waiting_.push_back(std::move(handler));
    return;
  }
  RunNow(handler);
  if (depth_ == 0) RunWaiting();
}

void HandlerGate::RunNow(const Handler& handler) {
  ++depth_;
  handler();
  --depth_;
}

void HandlerGate::Serve(const std::function<void()>& events) {
  ++serving_;
  events();
  --serving_;
}

void HandlerGate::RunWaiting() {
  // Not from inside Serve: a handler that napped would serve again.
  if (Serving()) return;
  while (!waiting_.empty()) {
    Handler next = std::move(waiting_.front());
    waiting_.pop_front();
    RunNow(next);
  }
}

}  // namespace kelvora
