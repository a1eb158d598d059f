#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/layouts/mentors/pages/MentorFullscreenUIA.h"
#include "game/layouts/mentors/pages/MentorPathItemUIA.h"
#include "game/layouts/mentors/pages/MentorsMenuUIA.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Mentor;
class MentorsManager;
class SocialButtonUIA;

/// What the mentor screens read of the meta-game: the mentors and their costs, and the player's street cred.
struct MentorScreenData {
    const MentorsManager* mentors = nullptr;
    std::function<int()> streetCred;

    /// The game's own.
    static MentorScreenData Current();
};

/// The sport's mentors as a grid of cards; a card opens the mentor's full page as a sub-state.
class MentorState : public Tolvex::VisualState<MentorsMenuUIA> {
public:
    static constexpr TrickStyle GRID_STYLES[] = {TrickStyle::NONE, TrickStyle::WILD, TrickStyle::FRESH,
                                                 TrickStyle::DARK};

    explicit MentorState(Action _exitCallback = {});
    /// Reads `_data` in place of the game's.
    MentorState(Action _exitCallback, MentorScreenData _data);

    std::optional<std::string> GetStateIDForAnalytics() const override;

    void UpdateUI();
    /// Fills the grid for `_sport`.
    void UpdateUI(Sport _sport);
    void ExitMentorsState();
    void openSingleMentorState(Mentor& _mentor);
    void ExitSingleMentorState();

    const std::vector<Ptr<MentorCardUIA>>& Cards() const { return m_cards; }
    /// Fills one card of the grid.
    static void FillCard(MentorCardUIA& _card, const Mentor& _mentor, const MentorScreenData& _data);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    const MentorScreenData& Data();

    Action m_exitCallback;
    std::optional<MentorScreenData> m_data;
    std::vector<Ptr<MentorCardUIA>> m_cards;
};

/// One mentor on a full page: profile, social links and the reward path, whose next step upgrades the mentor.
class SingleMentorState : public Tolvex::VisualState<MentorFullscreenUIA> {
public:
    /// Fills the page from the game's data.
    explicit SingleMentorState(Mentor& _mentor);
    /// Fills the page from `_data`.
    SingleMentorState(Mentor& _mentor, MentorScreenData _data);

    std::optional<std::string> GetStateIDForAnalytics() const override;

    Mentor* GetMentor() const { return m_mentor.Get(); }
    void updateUI();
    void upgradeMentor(Mentor& _mentor);
    void exitRewardClaimPopupCallback();
    void openSocialMedia(const std::string& _link);

    const std::vector<Ptr<MentorPathItemUIA>>& PathItems() const { return m_pathItems; }
    const std::vector<Ptr<SocialButtonUIA>>& SocialButtons() const { return m_socialButtons; }
    /// The icon of a social link's button.
    static std::string SocialIcon(const std::string& _link);

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    MentorState* ParentMentorState() const;
    void ShowPageBackButton();
    // The parts of the page that `updateUI` fills, top to bottom.
    void ShowMentor(MentorFullscreenUIA& _ui, const Mentor& _mentor);
    void ShowLevel(MentorFullscreenUIA& _ui, const Mentor& _mentor, int _streetCred) const;
    void ShowRewardPath(MentorFullscreenUIA& _ui, const Mentor& _mentor, int _streetCred);

    Weak<Mentor> m_mentor;
    MentorScreenData m_data;
    std::vector<Ptr<MentorPathItemUIA>> m_pathItems;
    std::vector<Ptr<SocialButtonUIA>> m_socialButtons;
};

}  // namespace Scrimlands
