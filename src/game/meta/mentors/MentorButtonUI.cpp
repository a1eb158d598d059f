#include "game/meta/mentors/MentorButtonUI.h"
