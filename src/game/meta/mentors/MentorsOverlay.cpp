#include "game/meta/mentors/MentorsOverlay.h"
