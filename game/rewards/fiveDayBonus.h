#pragma once
// The login bonus calendar on the main menu's panel: four days of cash and tickets. Day 1 opens when
// a cycle starts, days 2, 3 and 4 one, two and three days later (each counting down until then). Two
// consecutive days left open and uncollected break the streak and start a new cycle; collecting day 4
// ends the cycle and the next one starts a day later. The count-down wakes every second of game time.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "game/core/RaceState.h"

namespace dr {
class SoundEmitter;
class UiText;
} // namespace dr

namespace dr::game {

class fiveDayBonus : public Component, public shared::fiveDayBonus {
public:
  static constexpr int kTickets[4] = {1, 1, 1, 2};
  static constexpr int kCash[4] = {1000, 2000, 5000, 7000};

  DR_COMPONENT_NAME(fiveDayBonus)
  void inspect(Inspector& in) override;

  // Process-wide like the granted flags: the opening times as cached on creation or at a new cycle.
  static inline DateTime currentTime{};
  static inline DateTime nextDay{};
  static inline DateTime dayAfterTomorrow{};
  static inline DateTime finalDay{};

  bool day2BonusReady = false;
  bool day3BonusReady = false;
  bool day4BonusReady = false;
  float resetTimehours = 0.0f;
  float nextDayhours = 0.0f;
  float dayAfterTomorrowhours = 0.0f;
  float finalDayhours = 0.0f;
  int NoOfReward = 0;

  // The panel: collect buttons, collected marks, count-down texts (each on its count-down object).
  SceneObject* day1Get = nullptr;
  SceneObject* day2Get = nullptr;
  SceneObject* day3Get = nullptr;
  SceneObject* day4Get = nullptr;
  SceneObject* done1 = nullptr;
  SceneObject* done2 = nullptr;
  SceneObject* done3 = nullptr;
  SceneObject* done4 = nullptr;
  UiText* day2Timer = nullptr;
  UiText* day3Timer = nullptr;
  UiText* day4Timer = nullptr;
  SoundEmitter* getSound = nullptr;

  void giveBonus();
  void givetwoDayBonus();
  void giveThreeDayBonus();
  void givefourDayBonus();
  void resetDailyBonus();
  void finishDailyBonus();

protected:
  void onCreate() override;

private:
  // Day 1 ... 4.
  SceneObject* getButton(int day) const;
  SceneObject* doneMark(int day) const;
  SceneObject* countdown(int day) const; // days 2 ... 4
  bool& isDone(int day);
  bool* ready(int day); // days 2 ... 4
  DateTime opening(int day) const;

  void collect(int day);
  void showCollected(int day);
  void restartIfFinished();
  void readOpenings();
  void tick();
  Routine countDown();
};

} // namespace dr::game
