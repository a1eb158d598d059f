// Compiles the interfaces of the world and sound steps on their own.

#include "content/sounds/Synth.h"
#include "content/world/Levels.h"
#include "content/world/Rigs.h"
