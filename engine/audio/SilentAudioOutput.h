#pragma once
// The headless output: keeps the full mixer state (voices start, pause, end, loop) and
// moves it on only when the game calls advance(), but sends nothing anywhere. Used by
// --headless runs and whenever no sound device can be opened.

#include "engine/audio/MixingAudioOutput.h"

namespace dr {

class SilentAudioOutput : public MixingAudioOutput {};

} // namespace dr
