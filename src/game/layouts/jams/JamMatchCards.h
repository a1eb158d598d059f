/*
 * Declares two card widgets, each made of a struct of parameters with defaults and a class that
 * builds its elements in the constructor. Setters change m_parameters through Set, while the
 * Exposed members hand callers the built parts themselves. These accessors are filled during
 * construction, so they are of use once the constructor has returned. The two classes look alike
 * but share no code of their own here: a field or part added to one does not appear in the other.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Declaring the class is enough for the accessor below; the source file includes its header before
// it nests one.
class ClaimFlashUIA;

struct NewJamParams {
    std::string m_rewardIcon = "default";
    std::string m_title = "Start a new Jam";
    // A field marked as stored only has a setter, but neither the constructor nor BuildContent
    // reads it, so setting it changes nothing on the card.
    std::string m_timeLeft = "Time left: 3h 28m";  // stored only
    // Kept as text and shown as given, so any formatting of the amount is up to the caller.
    std::string m_rewardAmount = "200";
    std::string m_levelCreator = "By: @tessgrindwell";  // stored only
    std::string m_position = "3rd";                     // stored only
};

/// A card that offers to start a new jam: its title, its admission price and, hidden at first, a claim button and a
/// window of rewards.
class NewJamUIA : public ParameterizedAssembly<NewJamParams> {
public:
    // Delegates with an empty parent and default parameters, so a card made this way starts with
    // the values written above.
    NewJamUIA() : NewJamUIA({}, {}) {}
    NewJamUIA(UIElement parent, Params params);

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterTitle(const std::string& value) { Set(m_parameters.m_title, value); }
    void SetParameterTimeLeft(const std::string& value) { Set(m_parameters.m_timeLeft, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterLevelCreator(const std::string& value) { Set(m_parameters.m_levelCreator, value); }
    void SetParameterPosition(const std::string& value) { Set(m_parameters.m_position, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> Claim;
    Exposed<Image> ClaimGraphics;
    Exposed<Image> ClaimGraphics1;
    Exposed<Button> ClaimController;
    Exposed<UIElement> AdditionalRewards;

private:
    // Adds the framed column with title, picture and price; the constructor calls it once, before
    // it adds the rewards.
    void BuildContent(ElementBuilder base);
};

struct RankedMatchCardParams {
    std::string m_rewardIcon = "default";
    std::string m_matchTitle = "JAM";
    std::string m_currentPosition = "Position";
    std::string m_rewardAmount = "200";
    std::string m_levelCreator = "By: -";
    std::string m_position = "3rd";
    Color m_sportColor1 = "2A5D93";
    // Shows the claim plate only, not the window of rewards.
    bool m_claim = false;
};

/// The card of one ranked match: title and creator over the level's picture with its timer, the player's place, and
/// a claim plate with a window of rewards.
class RankedMatchCardUIA : public ParameterizedAssembly<RankedMatchCardParams> {
public:
    RankedMatchCardUIA() : RankedMatchCardUIA({}, {}) {}
    RankedMatchCardUIA(UIElement parent, Params params);

    void SetParameterRewardIcon(const std::string& value) { Set(m_parameters.m_rewardIcon, value); }
    void SetParameterMatchTitle(const std::string& value) { Set(m_parameters.m_matchTitle, value); }
    void SetParameterCurrentPosition(const std::string& value) { Set(m_parameters.m_currentPosition, value); }
    void SetParameterRewardAmount(const std::string& value) { Set(m_parameters.m_rewardAmount, value); }
    void SetParameterLevelCreator(const std::string& value) { Set(m_parameters.m_levelCreator, value); }
    void SetParameterPosition(const std::string& value) { Set(m_parameters.m_position, value); }
    void SetParameterSportColor1(Color value) { Set(m_parameters.m_sportColor1, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    // This and TimerTextGraphics belong to the same child, once as element and once as text. No
    // parameter holds the timer's text, so it is changed through them.
    Exposed<UIElement> TimerText;
    Exposed<Text> TimerTextGraphics;
    Exposed<UIElement> PositionContainer;
    Exposed<Image> PositionContainerGraphics;
    Exposed<Image> PositionContainerGraphics1;
    Exposed<UIElement> Claim;
    Exposed<Image> ClaimGraphics;
    Exposed<Image> ClaimGraphics1;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<UIElement> AdditionalRewards;

private:
    // Both builders append to the same row and are called once each, content first; calling one
    // again would add its parts a second time.
    void BuildContent(ElementBuilder base);
    void BuildRewards(ElementBuilder base);
};

}  // namespace Scrimlands
