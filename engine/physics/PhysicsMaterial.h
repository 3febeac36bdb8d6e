#pragma once
// How a collider's surface behaves in a contact. When two surfaces meet, each value is the
// average of the two.

namespace dr {

struct PhysicsMaterial {
  float friction = 0.6f;   // Coulomb coefficient, 0 = ice; negative values count as 0
  float bounciness = 0.0f; // share of the closing speed given back, 0..1
};

} // namespace dr
