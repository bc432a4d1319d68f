/*
 * Picks the model variant and material that suit a level and passes them to the caller through
 * reference parameters. The shorter overload looks up the current level's row and forwards its
 * difficulty and chapter to the longer one, which does the switching. Materials are resolved by
 * name on first use and then kept in their element, while VisitFields turns both element lists
 * into parallel lists and back.
 */
#include "battle/enemy/EnemyElementCtrl.h"

#include "battle/SceneControl.h"
#include "core/config/LevelInfo.h"
#include "core/data/LevelDataMgr.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/MaterialLibrary.h"
#include "engine/World.h"

namespace game {

void EnemyElementCtrl::SetEnemyElement(engine::Ref<engine::GameObject>& mode,
                                       engine::Ref<engine::Animation>& anim,
                                       engine::Ref<engine::GameObject>& normalMode,
                                       engine::Ref<engine::GameObject>& otherMode,
                                       std::shared_ptr<engine::Material>& mat) {
  const SceneControl* scene = SceneControl::Instance(world());
  // Without a scene or a row for its level, the call returns early and leaves both the models and
  // the caller's outputs untouched.
  const LevelInfo* row = scene ? world().Get<LevelDataMgr>().GetLevelInfo(scene->CurLevel) : nullptr;
  if (!row) return;
  SetEnemyElement(row->modelDifficulty, row->chapterId, mode, anim, normalMode, otherMode, mat);
}

void EnemyElementCtrl::SetEnemyElement(int modelDifficulty, int chapterId,
                                       engine::Ref<engine::GameObject>& mode,
                                       engine::Ref<engine::Animation>& anim,
                                       engine::Ref<engine::GameObject>& normalMode,
                                       engine::Ref<engine::GameObject>& otherMode,
                                       std::shared_ptr<engine::Material>& mat) {
  const EnemyDifficultyElement* match = nullptr;
  // The loop never stops early, since every variant that does not match must be hidden. If two
  // variants share the difficulty, both models are shown and the later one supplies the outputs.
  for (const EnemyDifficultyElement& e : difficultyElements) {
    const bool on = e.difficultyId == modelDifficulty;
    if (engine::GameObject* m = e.mode.Get()) m->SetActive(on);
    if (on) match = &e;
  }
  if (match) {
    mode = match->mode;
    anim = match->anim;
    normalMode = match->normalFaceMode;
    otherMode = match->otherFaceMode;
  }
  for (size_t i = 0; i < materialElements.size(); ++i) {
    EnemyMaterialElement& m = materialElements[i];
    if (m.chapterId != chapterId) continue;
    // The name at the same index is used only while the element holds no material. The result is
    // stored in the element, so later calls skip the library; a name the library does not find is
    // created there.
    if (!m.mat && i < materialNames_.size() && !materialNames_[i].empty()) {
      auto& lib = world().Get<engine::MaterialLibrary>();
      m.mat = lib.Find(materialNames_[i]);
      if (!m.mat) m.mat = lib.Create(materialNames_[i]);
    }
    // A matching element with neither material nor name sets the output to null. The break makes
    // the first entry for a chapter win, unlike the variants above.
    mat = m.mat;
    break;
  }
}

void EnemyElementCtrl::VisitFields(engine::FieldVisitor& v) {
  std::vector<int> ids;
  std::vector<engine::Ref<engine::GameObject>> modes, normals, others;
  std::vector<engine::Ref<engine::Animation>> anims;
  for (const EnemyDifficultyElement& e : difficultyElements) {
    ids.push_back(e.difficultyId);
    modes.push_back(e.mode);
    anims.push_back(e.anim);
    normals.push_back(e.normalFaceMode);
    others.push_back(e.otherFaceMode);
  }
  v.Field("difficultyId", ids);
  v.Field("mode", modes);
  v.Field("anim", anims);
  v.Field("normalFaceMode", normals);
  v.Field("otherFaceMode", others);
  difficultyElements.clear();
  // The id list decides how many variants exist; a shorter list beside it leaves that reference
  // empty.
  for (size_t i = 0; i < ids.size(); ++i) {
    EnemyDifficultyElement e;
    e.difficultyId = ids[i];
    if (i < modes.size()) e.mode = modes[i];
    if (i < anims.size()) e.anim = anims[i];
    if (i < normals.size()) e.normalFaceMode = normals[i];
    if (i < others.size()) e.otherFaceMode = others[i];
    difficultyElements.push_back(e);
  }

  std::vector<int> chapters;
  std::vector<std::shared_ptr<engine::Material>> mats;
  for (const EnemyMaterialElement& m : materialElements) {
    chapters.push_back(m.chapterId);
    mats.push_back(m.mat);
  }
  // Materials added in code have no name yet, so the names are padded to keep index i on the same
  // element in both lists.
  materialNames_.resize(chapters.size());
  v.Field("materialChapterId", chapters);
  v.Field("materialName", materialNames_);
  materialElements.clear();
  for (size_t i = 0; i < chapters.size(); ++i)
    materialElements.push_back({chapters[i], i < mats.size() ? mats[i] : nullptr});
}

}  // namespace game
