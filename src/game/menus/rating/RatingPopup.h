#pragma once

#include "game/menus/popups/TapGuard.h"
#include "game/menus/popups/ZvPopupState.h"

namespace engine {
class IStoreReview;
class Routine;
struct ReviewOperation;
}  // namespace engine

namespace Tolvex {
class CoroutineHost;
}

namespace Scrimlands {

class ZVContentRatingUIA;

/// Asks whether the player is having fun. Yes hands the player to the store's review flow; no offers the support page.
class RatingPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "RatingPopup";
    /// The setting that records that the question has been asked.
    static constexpr std::string_view RATING_GIVEN_KEY = "rating_given";

    RatingPopup();

    void OnNotLiking();
    void OnYesLiking();
    void OnNoSupport();
    void OnYesSupport();
    /// The end of the store's flow.
    void NativeRatingDone();

    ZVContentRatingUIA* Content() const { return m_content.Get(); }
    /// Whether its answers take taps yet: it comes by itself, and holds them off as it comes.
    bool TakesTaps() const { return !m_tapGuard.Covers(); }

protected:
    void OnEnter() override;

private:
    Ptr<ZVContentRatingUIA> m_content;
    TapGuard m_tapGuard;
};

/// Runs the store's review flow as a routine that waits for each of its stages. It has no screen.
class NativeRatingsPopup {
public:
    NativeRatingsPopup() = delete;

    /// Starts one flow; `doneCallback` runs when the store's flow has ended, and not when the request fails.
    static void OpenRatingsPopup(Action doneCallback);
    /// The routine host in use; null before the first flow.
    static Tolvex::CoroutineHost* Host();

private:
    static engine::Routine StartRatingFlow(engine::IStoreReview* review, Action doneCallback);

    static inline engine::IStoreReview* m_ReviewManager = nullptr;
    static inline std::optional<std::string> m_ReviewInfo;
    static inline Weak<Tolvex::CoroutineHost> m_CoroutineHost;
};

}  // namespace Scrimlands
