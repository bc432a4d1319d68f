#pragma once
// One card offer of the shop: the card shown and the purchases left today in its slot.

namespace game {

struct TrapDataRecord {
  int trapId = 0;
  int buyNumber = 0;
  TrapDataRecord() = default;
  TrapDataRecord(int id, int number) : trapId(id), buyNumber(number) {}
  bool operator==(const TrapDataRecord&) const = default;
};

}  // namespace game
