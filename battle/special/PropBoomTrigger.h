#pragma once
// The trigger volume of a chicken-cannon bomb marker: the chickens and enemy houses standing on
// it. Chickens the enemy spawner deletes leave the set at once.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/TriggerReceiver.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemySpawner;

class PropBoomTrigger : public engine::Behaviour<PropBoomTrigger>, public engine::TriggerReceiver {
 public:
  PropBoomTrigger() = default;
  /// Copying starts with empty sets and no subscription.
  PropBoomTrigger(const PropBoomTrigger& o) : Behaviour(o) {}

  /// Return the chickens inside that still exist, in the order they came in.
  std::vector<engine::GameObject*> GetEnemyHashSet() const;
  /// Return the enemy houses inside that still exist.
  std::vector<engine::GameObject*> GetEnemyHouseHashSet() const;
  void AddEnemy(engine::GameObject* go);
  void SpendEnemy(engine::GameObject* go);
  void AddEnemyHouse(engine::GameObject* go);
  void SpendEnemyHouse(engine::GameObject* go);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> enemyHash, enemyHouseHash;
  engine::Ref<EnemySpawner> spawner_;
  engine::EventToken deleteToken_ = 0;
};

}  // namespace game
