#pragma once
// One wave of a level as the spawner runs it: the wait before its batches, the pause after its
// last creation, its growths and its batches (scene objects owned by the spawner).
#include <vector>

#include "engine/Object.h"

namespace game {

class EnemyBatch;

struct EnemyWave {
  /// Seconds from the wave's start until its batches begin.
  float waitTime = 0.0f;
  /// Seconds after the last creation before the speed-up ramp (0 on special levels).
  float endTime = 0.0f;
  /// Speed growth in percent.
  float speedUpNumber = 0.0f;
  /// Hit-point growth in percent.
  float hpUpNumber = 0.0f;
  /// The wave's batches, in order.
  std::vector<engine::Ref<EnemyBatch>> batchList;
};

}  // namespace game
