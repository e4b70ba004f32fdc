// The optional speech module "SOUNDP.DLL": when it is installed, texts can be read aloud.
#pragma once

namespace qx {

// Speech modes of SoundMessage.
inline constexpr int kSpeakWhole = 0;
inline constexpr int kSpeakLine = 64;
inline constexpr int kSpeakStatus = 128;

// Loads the module once (later calls answer from the first); true when it offers SoundMessage.
bool load_speech_module();
bool speech_available();
// Reads a text aloud (internal encoding); nothing without the module.
void speak(const char* text, int mode);

}  // namespace qx
