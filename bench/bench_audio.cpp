// Start-up cost of synthesising every clip the game ships, and the mixer's cost per second of sound.
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "game/content/GameSounds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Built on first use, because the registration of BM_SynthesiseOneRecipe already needs the recipe
// count during static initialisation. Recipes are registered here without a call to buildAll().
const dr::ClipLibrary& gameRecipes() {
  static const dr::ClipLibrary library = [] {
    dr::ClipLibrary l;
    dr::game::registerGameSounds(l);
    return l;
  }();
  return library;
}

void BM_SynthesiseWholeLibrary(benchmark::State& state) {
  for (auto _ : state) {
    // A new library each pass, so registration and building are both timed from an empty start.
    dr::ClipLibrary library;
    dr::game::registerGameSounds(library);
    library.buildAll();
    benchmark::DoNotOptimize(library.size());
  }
}
BENCHMARK(BM_SynthesiseWholeLibrary)->Unit(benchmark::kMillisecond);

void BM_SynthesiseOneRecipe(benchmark::State& state) {
  // The benchmark argument is an index into the recipe names. DenseRange includes its upper end,
  // hence the count minus one there.
  const std::string& name = gameRecipes().recipeNames()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  const dr::ClipRecipe& recipe = *gameRecipes().recipe(name);
  for (auto _ : state) benchmark::DoNotOptimize(recipe.make());
}
BENCHMARK(BM_SynthesiseOneRecipe)
    ->DenseRange(0, static_cast<int>(gameRecipes().recipeNames().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// 32 voices at assorted pitches, mixed in device-sized blocks for one second of output.
void BM_MixOneSecondOf32Voices(benchmark::State& state) {
  dr::ClipLibrary library;
  dr::game::registerGameSounds(library);
  const char* names[] = {"heavyBikeEngine", "wind",      "raceMusic0", "crash",
                         "explosion",       "cheerYeah", "missile",    "brakeScreech"};
  dr::Mixer mixer;
  // Eight names over 32 voices start each clip four times, with pitches from 0.75 to 1.20. Voice
  // 13 gets names[5], "cheerYeah", at 0.75 + 0.05 * 3 = 0.90.
  for (int i = 0; i < 32; ++i)
    mixer.start({library.get(names[i % 8]), 0.3f, 0.75f + 0.05f * static_cast<float>(i % 10), true});
  constexpr int kBlock = 1024;
  std::vector<float> out(kBlock * dr::Mixer::kChannels);
  for (auto _ : state) {
    // Whole blocks only, so the last may run past the second: a rate of 48000 would take 47
    // blocks, 48128 frames.
    for (int done = 0; done < dr::kAudioSampleRate; done += kBlock) {
      mixer.mix(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["voices"] = static_cast<double>(mixer.activeVoiceCount());
}
BENCHMARK(BM_MixOneSecondOf32Voices)->Unit(benchmark::kMillisecond);

} // namespace
