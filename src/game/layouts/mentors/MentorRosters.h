#pragma once

#include "game/layouts/mentors/pages/MentorsMenuUIA.h"

namespace Scrimlands {

/// Four sample mentor cards of one sport in a grid of two by two. The three sports differ only in their cards.
class MentorRosterUIA : public LayoutAssembly {
public:
    using Cards = std::array<MentorCardParams, 4>;

    Exposed<UIElement> Grid;
    Exposed<MentorCardUIA> MentorCard1;
    Exposed<MentorCardUIA> MentorCard2;
    Exposed<MentorCardUIA> MentorCard3;
    Exposed<MentorCardUIA> MentorCard4;

protected:
    MentorRosterUIA(UIElement parent, Cards cards);
};

/// The BMX mentors, each card with its sample mentor.
class BMXMentorsUIA : public MentorRosterUIA {
public:
    explicit BMXMentorsUIA(UIElement parent = {});
};

/// The freerun mentors, each card with its sample mentor.
class FreerunMentorsUIA : public MentorRosterUIA {
public:
    explicit FreerunMentorsUIA(UIElement parent = {});
};

/// The skate mentors, each card with its sample mentor.
class SkateMentorsUIA : public MentorRosterUIA {
public:
    explicit SkateMentorsUIA(UIElement parent = {});
};

}  // namespace Scrimlands
