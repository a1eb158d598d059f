#include "game/hometrack/overview/TrackOverviewSpotUI.h"
