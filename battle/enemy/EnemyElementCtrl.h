#pragma once
// The per-difficulty model variants and per-chapter materials of an enemy template: shows the
// model of the current level's difficulty and hands out its parts and the chapter's material.
#include <memory>
#include <vector>

#include "battle/enemy/EnemyDifficultyElement.h"
#include "battle/enemy/EnemyMaterialElement.h"
#include "engine/Component.h"

namespace game {

class EnemyElementCtrl : public engine::Behaviour<EnemyElementCtrl> {
 public:
  std::vector<EnemyDifficultyElement> difficultyElements;
  std::vector<EnemyMaterialElement> materialElements;

  /// Show the model of the current level's difficulty (hiding the others) and set the outputs
  /// from the last matching variant and the first material of the level's chapter; outputs
  /// without a match keep their values.
  void SetEnemyElement(engine::Ref<engine::GameObject>& mode, engine::Ref<engine::Animation>& anim,
                       engine::Ref<engine::GameObject>& normalMode,
                       engine::Ref<engine::GameObject>& otherMode,
                       std::shared_ptr<engine::Material>& mat);
  /// The same for a given difficulty and chapter.
  void SetEnemyElement(int modelDifficulty, int chapterId, engine::Ref<engine::GameObject>& mode,
                       engine::Ref<engine::Animation>& anim,
                       engine::Ref<engine::GameObject>& normalMode,
                       engine::Ref<engine::GameObject>& otherMode,
                       std::shared_ptr<engine::Material>& mat);

  /// Variants are listed in data as parallel lists "difficultyId", "mode", "anim",
  /// "normalFaceMode", "otherFaceMode"; materials as "materialChapterId" and "materialName"
  /// (names in the world's material library).
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::vector<std::string> materialNames_;
};

}  // namespace game
