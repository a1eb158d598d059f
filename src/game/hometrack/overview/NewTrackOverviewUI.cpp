#include "game/hometrack/overview/NewTrackOverviewUI.h"
