#include "game/menus/MenuTexts.h"
#include "game/runs/hud/GhostBadgeUI.h"
#include "game/runs/hud/LeaderboardUI.h"
#include "game/runs/hud/SpotIngameUI.h"

// The measures of the in-run views, apart from the views so that they stand on their own.

namespace Scrimlands {

namespace {

/// At this distance from the camera, and nearer, a badge has its full size.
constexpr float FULL_SIZE_DISTANCE = 10;
constexpr float SMALLEST_SCALE = 0.75f;

}  // namespace

float SpotIngameUI::OpacityAt(float distance) {
    return std::clamp(1 - (distance - NEAR_DISTANCE) / FADE_DISTANCE, 0.0f, 1.0f);
}

float GhostBadgeUI::ScaleAt(float distance) {
    return std::clamp(FULL_SIZE_DISTANCE / distance, SMALLEST_SCALE, 1.0f);
}

std::vector<float> GhostBadgeUI::StackedLifts(const std::vector<ScreenBox>& boxes, float gap) {
    std::vector<float> lifts(boxes.size(), 0);
    const auto meets = [&](size_t a, size_t b) {
        const Float2 distance{std::abs(boxes[a].center.x - boxes[b].center.x),
                              std::abs(boxes[a].center.y + lifts[a] - boxes[b].center.y - lifts[b])};
        return distance.x < (boxes[a].size.x + boxes[b].size.x) / 2 &&
               distance.y < (boxes[a].size.y + boxes[b].size.y) / 2;
    };
    for (size_t i = 1; i < boxes.size(); ++i) {
        // Each rise clears one of those before it and only ever goes up, so it ends within as many rises.
        for (size_t rise = 0; rise < i; ++rise) {
            size_t met = i;
            for (size_t j = 0; j < i && met == i; ++j) {
                if (meets(i, j)) met = j;
            }
            if (met == i) break;
            const float top = boxes[met].center.y + lifts[met] + boxes[met].size.y / 2;
            lifts[i] = top + gap + boxes[i].size.y / 2 - boxes[i].center.y;
        }
    }
    return lifts;
}

std::pair<int, int> LeaderboardUI::ShownRange(const std::vector<bool>& isLocalPlayer, bool minimal) {
    const int count = int(isLocalPlayer.size());
    if (!minimal) return {0, count};
    const auto own = std::ranges::find(isLocalPlayer, true);
    if (own == isLocalPlayer.end()) return {0, 0};
    const int index = int(own - isLocalPlayer.begin());
    return {std::max(0, index - 1), std::min(count, index + 2)};
}

std::string LeaderboardUI::TimerText(const std::string& pattern, const std::string& time) {
    return WithCountdown(pattern, time);
}

}  // namespace Scrimlands
