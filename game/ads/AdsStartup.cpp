/*
 * Hands the engine to AdMediation when the component is created.
 */
#include "game/ads/AdsStartup.h"

#include "game/ads/AdMediation.h"

namespace dr::game {

void AdsStartup::onCreate() { AdMediation::initialise(engine()); }

} // namespace dr::game
