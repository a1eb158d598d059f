#include "game/meta/mentors/MentorsManager.h"
