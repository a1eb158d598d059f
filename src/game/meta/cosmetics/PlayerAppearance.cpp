#include "game/meta/cosmetics/PlayerAppearance.h"
