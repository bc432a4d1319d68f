#pragma once
// A trap's trigger volume (put next to a trigger collider in a trap or prop template): the set of
// enemies inside it, in the order they came in, so "the first enemy" is the same on every run.
// Enemies the spawner deletes leave the set at once; removal of one that is not inside is
// harmless.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/TriggerReceiver.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemySpawner;

class TrapTrigger : public engine::Behaviour<TrapTrigger>, public engine::TriggerReceiver {
 public:
  TrapTrigger() = default;
  /// Copying takes the template fields; the set and the subscription start fresh.
  TrapTrigger(const TrapTrigger& o);

  /// Add an enemy object (once).
  void AddEnemy(engine::GameObject* enemy);
  /// Remove an enemy object when it is inside.
  void SpendEnemy(engine::GameObject* enemy);
  /// The spawner deleted an enemy: it leaves the set.
  void OnDeleteEnemy(engine::GameObject* enemy);
  /// Return a new list of the enemies inside that still exist, in the order they came in.
  std::vector<engine::GameObject*> GetEnemyHashSet() const;
  /// Empty the set.
  void ResertHash();
  /// Return the number of enemies inside that still exist.
  size_t Count() const;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::GameObject* EnemyOf(engine::Collider* other);

  std::vector<engine::Ref<engine::GameObject>> enemyHash;
  engine::Ref<EnemySpawner> spawner_;
  engine::EventToken deleteToken_ = 0;
};

}  // namespace game
