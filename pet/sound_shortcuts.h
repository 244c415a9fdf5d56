#pragma once

// The sounds the game plays, each on its own channel, obeying the two sound
// switches of the options dialog.

#include <cstdint>
#include <functional>
#include <string_view>

// The switches: background music and sound effects (settings "bgm" and "se";
// both on until the settings say otherwise).
extern bool g_bBgm;
extern bool g_bSe;

// Where the wave files lie.
inline constexpr std::string_view kSeFolder = ".\\sound\\se\\";
inline constexpr std::string_view kBgmFolder = ".\\sound\\bgm\\";

// How long WaitSeThenResumeBgm waits past the sound's own length for the
// device to report its end, and how often it asks.
inline constexpr std::uint32_t kSeWaitMarginMs = 500;
inline constexpr std::uint32_t kSeWaitPollMs = 10;

// A hamster's action sound, on the action channel of its slot (0 or 1).
void PlaySe(std::string_view fileName, int slot);
// The navigation click "se01.wav".
void PlaySe01();
// The command and closing click "se02.wav".
void PlaySe02();
// A sound effect of the effect folder, by file name.
void PlaySeNamed(std::string_view fileName);
// Pauses the music for a scene's sound; the music stops even with effects off.
void StopBgmAndPlaySe(std::string_view fileName);
// Waits for the effect to end (never longer than its length and a margin),
// then starts the music loaded last again from its start. betweenPolls, when
// given, runs at every look (a window keeps answering while it waits).
void WaitSeThenResumeBgm(const std::function<void()>& betweenPolls = {});
// Replaces the music by a file of the music folder; with music off it only
// stops the music.
void PlayBgm(std::string_view fileName, bool loop);
