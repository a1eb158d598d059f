/*
 * Draws a pill from two half circles and a filler with a number over them, then ties it to a
 * counter. Init looks the counter up and subscribes Update to its changes; Update copies the total
 * into the number and lets SetKeepHidden decide on visibility. Unbind ends the subscription, both
 * before a new Init and on destruction.
 */
#include "game/layouts/menu/NotificationElementUIA.h"

#include "game/layouts/common/Plates.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/ICounterSource.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

REGISTER_LAYOUT(NotificationElementUIA);

namespace {

/// One round end of the pill: the half of a circle on the given side (0 is the left), inside a black rim.
void RoundEnd(ElementBuilder end, std::string_view fillName, float side, Setting<LinearGradient> gradient) {
    // The side serves as pivot and alignment alike, which pins the circle to its outer edge, so
    // the inner half is the one cut off.
    const auto halfCircle = [side](ElementBuilder element) {
        return element.Image("circle").Fill().Clipping().Pivot(side, 0.5f).Alignment(side, 0.5f);
    };
    halfCircle(end).Color("000000");
    halfCircle(end.Child(fillName, AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1)).Padding(6))
        .Gradient(gradient)
        .UseGradient();
}

}  // namespace

NotificationElementUIA::NotificationElementUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The enabled parameter is false by default, so the badge starts hidden.
    auto base = Base(parent, ContentSize().MinSize(40), ContainerSize().Offset(8)).Active(Use(p.m_enabled));
    auto round =
        base.Child("Solid", ContentSize(), ContainerSize(), List().Alignment(Alignment::CENTER))
            .Child("Round", ContainerSize().PivotAndAlignment(0), ContainerSize(), List().Alignment(Alignment::CENTER));
    // The padding insets the gradient by 6 at the outer side, top and bottom but by 0 on the inner
    // side, so no black seam shows where it meets the filler. The right end mirrors this.
    RoundEnd(
        round.Child("L", AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1)).Priority(2).Padding(Lrtb(6, 0, 6, 6)),
        "Fill L", 0, Use(p.m_gradient));
    RoundEnd(round.Child("R", AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1)).Padding(Lrtb(0, 6, 6, 6)),
             "Fill R", 1, Use(p.m_gradient));

    auto filler = round.Child("Filler", ContentSize(), ContainerSize()).Priority(1).Padding(Lrtb(20, 20, 6, 6));
    FlatFill(filler).Color("000000");
    // Ignores the horizontal layout, so the side padding of 20 does not inset it and the gradient
    // runs through to both ends.
    FlatFill(filler.Child("Filler", Anchored().IgnoreLayout(), ContainerSize()))
        .Gradient(Use(p.m_gradient))
        .UseGradient();

    auto number = HeadingText(round.Child("Number", GraphicsSize().MaxSize(50).IgnoreLayout(), GraphicsSize()),
                              UseAsText(p.m_number));
    number.AutoSize().AutoSizeMin(22).AutoSizeMax(36).Center().Middle().CharacterSpace(-0.1f);
    number.Underlay().UnderlayOffset(0, -0.05f).UnderlayWeight(0.3f);
    number.UnderlayColor(Color(0.5685548f, 0.2465666f, 0.07364702f, 1.0f));
    Initialized(base);
}

void NotificationElementUIA::Init(std::string_view context) {
    // Must come first: once m_notification is replaced, the old counter could no longer be told to
    // drop this badge.
    Unbind();
    if (const ICounterSource* source = PravixCore::Require().CounterSource())
        m_notification = source->FindCounter(context);
    // Reached without a counter source as well as for an unknown path; either way the badge stays
    // unbound.
    if (!m_notification) {
        D::E(fmt::format("Notification context does not exist: {}", context));
        return;
    }
    m_notification->TotalChanged().Add(this, &NotificationElementUIA::Update);
    // Shows the present total at once instead of waiting for the first change.
    Update();
}

void NotificationElementUIA::Update() {
    if (!m_notification) return;
    m_count = m_notification->Total();
    SetParameterNumber(static_cast<float>(m_count));
    // Passes the current flag back in to apply the visibility rule to the new count: a total of 3
    // shows the badge unless it is kept hidden, 0 hides it.
    SetKeepHidden(m_keepHidden);
}

void NotificationElementUIA::SetKeepHidden(bool keepHidden) {
    // Remembered so that later counter changes respect it. Clearing the flag brings the badge back
    // from the stored count, without another read.
    m_keepHidden = keepHidden;
    BaseElement().SetActivity(!m_keepHidden && m_count > 0);
}

void NotificationElementUIA::Unbind() {
    // The reference is weak, so the counter may already be gone. Repeated calls do nothing more.
    if (m_notification) m_notification->TotalChanged().Remove(this);
    m_notification.Reset();
}

}  // namespace Scrimlands
