#pragma once
// Game-wide constants, and the link addresses of the build. The numbers are fixed here; the
// links are settings of the build, read once when the parameters are first used from the file
// "build_settings.json" in the resources folder (a JSON object of texts; see kLinkKeys and
// kEngineVersionKey). The same file may carry the developer switch kNoviceGuideKey (false: a
// build without the tutorial).
#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class World;
}

namespace game {

class CommonParameter {
 public:
  /// The file, in the resources folder, that holds the link settings.
  static constexpr const char* kSettingsFile = "build_settings.json";

  /// Screen offset added to the touch point while a trap is dragged.
  static constexpr engine::Vector3 intervalVec3{0.0f, 55.0f, 0.0f};
  /// Extra upward screen offset of a dragged trap, scaled by the touch height.
  static constexpr float vertialDelta = 35.0f;
  static constexpr int levelHpNum = 3;
  /// Value of a killed enemy by enemy id: 4 everywhere, 2 at id 7.
  static constexpr std::array<int, 57> killPrices = [] {
    std::array<int, 57> a{};
    a.fill(4);
    a[7] = 2;
    return a;
  }();
  /// Weights of the trap selection tip's pick of an index 0..4.
  static constexpr std::array<int, 5> trapPercents{2, 4, 4, 2, 1};
  static constexpr float lowLength = 0.3f;
  static constexpr float middleLength = 1.0f;
  /// Stamina cost of a level up to level 10.
  static constexpr int powNum_Normal_1 = 3;
  /// Stamina cost of a level from 11 on and of an endless run.
  static constexpr int powNum_Normal_2 = 5;
  /// Coupon cost of a special level outside chapter 3.
  static constexpr int couponNum_Mini_1 = 1;
  /// Coupon cost of a special level of chapter 3.
  static constexpr int couponNum_Mini_2 = 5;
  /// Seconds before the next wave after the player ends one early.
  static constexpr float waveWaitingTime = 1.0f;
  /// Animation speed factor of enemies.
  static constexpr float enemyClipSpeedF = 0.8f;
  static constexpr float specialLevelCutCdF = 0.4f;
  /// Shards of one shop trap card by quality: 101, 102, any other.
  static constexpr std::array<int, 3> trapNumberArray{50, 12, 3};
  /// Weights of the three skill qualities in a random skill pick.
  static constexpr std::array<int, 3> cardNumArray{12, 3, 1};
  static constexpr bool isManualRealName = false;
  /// Weights of a day-task quality index 0..9.
  static constexpr std::array<int, 10> dayTaskArray{100, 75, 20, 4, 1, 100, 75, 20, 4, 1};
  /// Base of the endless mode's enemy hit-point growth.
  static constexpr float endlessEnemyHpUpPercent = 1.01f;
  static constexpr int ApkPackageID = 0;
  /// Percentage by wave number used when the wave choice draws its cards.
  static constexpr std::array<int, 11> nextBuffPercentArray{0, 0, 15, 20, 30, 40, 50, 60, 60, 70, 80};

  /// The keys of the link settings file.
  static constexpr std::array<const char*, 10> kLinkKeys{
      "PrivacyURL_Android",        "PrivacyURL_IOS",            "UserAgreementURL",
      "Overseas_FacebookURL",      "StorePageURL",              "Overseas_PrivacyPolicyURL",
      "Overseas_UserAgreementURL", "LogServiceHost",            "LogStore_Test",
      "LogStore_Formal"};

  /// The key of the engine version the SDK's version event reports.
  static constexpr const char* kEngineVersionKey = "EngineVersion";
  /// The key of the developer switch that turns the tutorial off (a JSON bool; absent: on).
  static constexpr const char* kNoviceGuideKey = "isOpenNoviceGuide";

  /// Read the link settings of the build from the world's resources folder.
  explicit CommonParameter(engine::World& world);

  /// Return the parameters of the current world.
  static CommonParameter& Instance();

  /// Return the kill value of an enemy id; 0 (logged) for an id outside the table.
  static int KillPrice(int enemyId);
  /// Return the shards of one shop trap card of a quality (101: 50, 102: 12, else 3).
  static int TrapNumberByQuality(int quality);

  /// Return the hosted privacy-policy page.
  const std::string& PrivacyURL_Android() const { return links_[0]; }
  /// Return the second hosted page.
  const std::string& PrivacyURL_IOS() const { return links_[1]; }
  /// Return the hosted user-agreement page.
  const std::string& UserAgreementURL() const { return links_[2]; }
  /// Return the game's page on the social network.
  const std::string& Overseas_FacebookURL() const { return links_[3]; }
  /// Return the game's page in the app store.
  const std::string& StorePageURL() const { return links_[4]; }
  /// Return the privacy-policy page on the maker's web site.
  const std::string& Overseas_PrivacyPolicyURL() const { return links_[5]; }
  /// Return the terms page on the maker's web site.
  const std::string& Overseas_UserAgreementURL() const { return links_[6]; }
  /// Return the log service's tracking link of the test log store.
  const std::string& Overseas_Link_Test() const { return linkTest_; }
  /// Return the log service's tracking link of the live log store.
  const std::string& Overseas_Link_Formal() const { return linkFormal_; }
  /// Return the game engine's version text of the build ("" when the settings lack it).
  const std::string& EngineVersion() const { return engineVersion_; }
  /// Return whether the build runs the tutorial: true unless the build settings switch it off.
  bool OpenNoviceGuide() const { return openNoviceGuide_; }
  /// Return the tracking link for an endpoint choice (1, the test choice, or any other: live).
  const std::string& StatisticsLink(int urlEnum) const;

 private:
  void Load(const std::string& path);
  static std::string TrackLink(const std::string& host, const std::string& store);

  std::array<std::string, kLinkKeys.size()> links_;
  std::string linkTest_;
  std::string linkFormal_;
  std::string engineVersion_;
  bool openNoviceGuide_ = true;
};

}  // namespace game
