#pragma once
// The menus' sound rules: an effect plays on the component's own source only while "SoundOff" is not
// 1; the background music plays while "MusicOff" is 0 and is paused otherwise.

#include <string>

namespace dr {
class Engine;
class SoundEmitter;
} // namespace dr

namespace dr::game {

bool soundOff(Engine& engine);
bool musicOff(Engine& engine);
// `clip` once on `source`, unless sound is off or there is no source.
void playEffect(Engine& engine, SoundEmitter* source, const std::string& clip);
// Starts the music (when it is not already playing) or pauses it, by the music setting.
void followMusicSetting(Engine& engine, SoundEmitter* music);
void setListenerVolume(Engine& engine, float volume);

} // namespace dr::game
