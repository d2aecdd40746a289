// A stand-in for the text store's interface sound, until the text store plays its own.
#include "messages/mymessage.h"

namespace felumora {

void Mymessage::SoundClip(int) {}

}  // namespace felumora
