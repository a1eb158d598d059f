#pragma once

#include "ui/elements/tree/UIElement.h"

namespace Pravix {
class UIAssembly;
}  // namespace Pravix

namespace Scrimlands {

class ZVButtonRewardContentUIA;

/// The looks that the progression popups share: their reward steps and their slides.
namespace RewardLooks {

/// The tint of a reward that cannot be had yet, and the colour of the step that the player can act on now.
inline constexpr char LOCKED_TINT[] = "888888";
inline constexpr char ACTIONABLE_COLOR[] = "FFB70B";
/// Shown until the reward's gacha is found.
inline constexpr char PLACEHOLDER_NAME[] = "reward_name_todo";

/// Builds a reward content in `parent`: claimed and locked as given, no cost, rarity or style, the placeholder
/// name, and the grey look when locked.
Ptr<ZVButtonRewardContentUIA> Build(UIElement parent, bool claimed, bool locked);
/// Gives the content its gacha's picture and name; logs and keeps the placeholder when the game lacks the gacha.
void ShowGacha(ZVButtonRewardContentUIA& content, const std::string& gachaId);
/// The grey material and tint of a reward that cannot be had yet.
void ShowLocked(ZVButtonRewardContentUIA& content);

/// Sets where an element stands across its container: the point of it (pivot) on the point of the container
/// (alignment).
void PlaceHorizontally(UIElement element, float pivot, float alignment);

/// Slides the screen that rose over a path out to the left while the path comes back from the right into the
/// middle, over `seconds`, on an animation of `host`; then `done`. Either layout may be gone meanwhile.
void SlideBackToPath(UIElement host, float seconds, Weak<Pravix::UIAssembly> path, Weak<Pravix::UIAssembly> risen,
                     Action done);

}  // namespace RewardLooks

}  // namespace Scrimlands
