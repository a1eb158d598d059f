#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
