/*
 * Builds the emoji button and the reactions bubble that holds four of them. One flag,
 * m_listVisible, drives the whole fold-out: it activates the emoji list and turns the arrow, so
 * the two cannot disagree.
 */
#include "game/layouts/run/CommunicatorUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(EmojiUIA);
REGISTER_LAYOUT(CommunicatorUIA);

EmojiUIA::EmojiUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(), ContainerSize());
    base.Image(Use(m_parameters.m_emoji)).As(BaseElementGraphics);
    base.Button("emote").As(BaseElementController);
    Initialized(base);
}

CommunicatorUIA::CommunicatorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the content, so the bubble grows when the emoji list becomes active and
    // shrinks when it goes.
    auto base = Base(parent, ContentSize().PivotAndAlignment(0), ContainerSize().MaxSize(140).PivotAndAlignment(0),
                     List().Spacing(8));
    FlatFill(base).Color("D9D9D9").As(BaseElementGraphics);
    base.Graphics<Image>().As(BaseElementGraphics1);
    FlatBorder(base, 6).As(BaseElementGraphics2);
    base.Button("reactions").As(BaseElementController);

    base.Child("SpeechBubble", FixedSize(), ContainerSize())
        .Child("Graphic", ContainerSize().PivotAndAlignment(0), AspectRatio().PivotAndAlignment(1))
        .Image("speechbubble");
    auto arrow = base.Child("Arrow", FixedSize(80).PivotAndAlignment(1), AspectRatio())
                     .Child("Graphic", ContainerSize().PivotAndAlignment(1), ContainerSize());
    arrow.Image("expand_arrows").Stretch();
    // The angle stays at 180; the flag only enables or disables the rotation, so a closed list
    // leaves the arrow as drawn.
    arrow.Transform().Rotation(180).Enabled(Use(p.m_listVisible));

    auto list = base.Child("Emoji List", ContentSize(), ContainerSize(), List().Spacing(30))
                    .Active(Use(p.m_listVisible))
                    .As(EmojiList);
    FlatFill(list.Child("Line", FixedSize(4), ContainerSize(0.8f))).Color("808080");
    // The emojis have no Exposed fields of their own: EmojiList is the handle that leads to them,
    // and their names tell them apart.
    for (const char* name : {"Emoji", "Emoji 1", "Emoji 2", "Emoji 3"}) list.Nest<EmojiUIA>(name);
    Initialized(base);
}

}  // namespace Scrimlands
