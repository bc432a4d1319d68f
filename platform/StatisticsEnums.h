#pragma once
// The region and endpoint choices the start record sets on the analytics service.

namespace game {

/// Region code carried by every analytics record as "region_id".
enum class RegionEnum {
  Development = 100,
  Test = 200,
  Interrogation = 300,
  FormalRegion_EA = 1000,
  FormalRegion_China = 2000,
  FormalRegion_SoutheastAsia = 3000,
};

/// Which log-service link the records go to: Test the test logstore, any other value the online one.
enum class URLEnum {
  Test = 1,
  Formal = 100,
};

}  // namespace game
