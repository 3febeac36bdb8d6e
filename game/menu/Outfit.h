#pragma once
// Which stored outfit names dress a model: a bike paints only in the colours the garage sells for it
// ("black" is the heavy bike's and "orange" the Harley's; each reads as the other on the other bike),
// a rider wears only "shirt1" … "shirt10". Anything else in the profile dresses the model in the
// first-run outfit, yellow and shirt 1.

#include <string>

namespace dr::game {

// The bike body's texture for a stored colour: "heavy" or "harley" + colour.
std::string bikeTextureFor(bool harley, const std::string& colour);
// The rider's texture for a stored shirt.
std::string shirtTextureFor(const std::string& shirt);

} // namespace dr::game
