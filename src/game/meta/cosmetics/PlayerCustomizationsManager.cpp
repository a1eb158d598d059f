#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
