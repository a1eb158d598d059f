#include "game/hometrack/overview/TrackOverviewTrickUI.h"
