// Where the sound library says why it found no device: in the game's log, not on the player's terminal.
#pragma once

namespace engine {

// From the first call on, the sound library's messages go to the log, and to standard error as well when the
// environment sets SOLITAIRE_SOUND_MESSAGES (to anything but 0). Call it before the sound device is first opened.
// Without the library it does nothing. Safe on any thread.
void takeSoundLibraryMessages();

}  // namespace engine
