#pragma once
// Small pictures for the UI, drawn procedurally at any size (pixels, square): a racing helmet seen
// from the side, facing right, red with a dark visor and a white stripe, ringed in dark brown on a
// clear background.

#include "engine/render/Image.h"

namespace dr::game {

Image helmetIcon(int size);

} // namespace dr::game
