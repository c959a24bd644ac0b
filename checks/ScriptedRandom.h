#pragma once
// A random source that hands out scripted numbers first, then a fixed one.

#include <deque>
#include <vector>

#include "game/RandomSource.h"

namespace kelvora {

class ScriptedRandom : public RandomSource {
 public:
  std::deque<double> script;
  double afterScript = 0.75;  // a coin of tails by default: ties keep the first
  int draws = 0;
  std::vector<float> seeds;

  void Seed(float seconds) override { seeds.push_back(seconds); }
  double Next() override {
    ++draws;
    if (script.empty()) return afterScript;
    const double r = script.front();
    script.pop_front();
    return r;
  }
};

}  // namespace kelvora
