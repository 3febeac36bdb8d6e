#pragma once
// Dresses an intro dummy bike in the player's outfit at start: the bike's paint by "heavy" or
// "harley" + "bikeColor" (yellow, red, grey, blue, black select the five paints), the rider's
// shirt by "shirtColor" ("shirt1" … "shirt10"). Names outside those leave the look unchanged.
// Looks are paint and shirt names (game/content/Visuals); the dummy's "body" child is the bike's
// drawn model and its "rider" child the rider's.

#include "engine/core/Component.h"

#include <array>
#include <string>

namespace dr::game {

class CutSceneTextureWork : public Component {
public:
  DR_COMPONENT_NAME(CutSceneTextureWork)
  void inspect(Inspector& in) override;

  std::array<int, 10> shirts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::array<std::string, 5> bikeTextureHarley{"Yellow", "Red", "Grey", "Blue", "Black"};
  std::array<std::string, 5> bikeTextureHeavy{"Yellow", "Red", "Grey", "Blue", "Black"};
  std::string bikeMat = "Yellow"; // the bike's paint
  int bikerMat = 1;               // the rider's shirt
  std::string biker;              // the chosen names
  std::string bike;
  bool harley = false; // this dummy is bike 2

  // The paint index for a bike name ("heavyred" → 1), -1 for none of the five.
  static int bikeTextureIndex(const std::string& name, bool harley);
  // The shirt index for "shirt1" … "shirt10" (0 … 9), -1 otherwise.
  static int shirtIndex(const std::string& name);

protected:
  void onStart() override;

private:
  void applyLooks();
};

} // namespace dr::game
