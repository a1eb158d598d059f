/*
 * Builds the blocks that a mail's body is made of, and a sample body. Each block moves its
 * parameters into m_parameters first and binds its elements to those fields with Use, so a later
 * setter reaches the built element. Heights mostly follow the content, which lets a vertical list
 * stack blocks of different lengths. The sample body shows that pattern: a spaced list with blocks
 * nested in it.
 */
#include "game/layouts/mail/MailBodyBlocks.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

TextBuilder BlockText(ElementBuilder element, Setting<std::string> id) {
    // The heading starts with empty text because the id supplies what is shown.
    return HeadingText(element, "").TextId(id).Color("000000");
}

}  // namespace

REGISTER_LAYOUT(MailBodyHeaderUIA);

MailBodyHeaderUIA::MailBodyHeaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContentSize());
    BlockText(base.Child("Main Header", Fill(), GraphicsSize()), Use(m_parameters.m_mailHeaderText))
        .Size(60)
        .Wrap()
        .Uppercase();
    Initialized(base);
}

REGISTER_LAYOUT(MailBodySubheaderUIA);

MailBodySubheaderUIA::MailBodySubheaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContentSize(),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Padding(Lbrt(0, 20, 0, 0)));
    BlockText(base.Child("SubHeader", ContainerSize(), GraphicsSize()), Use(m_parameters.m_mailSubheaderText))
        .Size(40)
        .Wrap();
    Initialized(base);
}

REGISTER_LAYOUT(MailBodyCopyUIA);

MailBodyCopyUIA::MailBodyCopyUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), GraphicsSize());
    BodyText(base, "").TextId(Use(m_parameters.m_mailCopyText)).Color("000000").Size(36).Wrap().As(BaseElementGraphics);
    Initialized(base);
}

REGISTER_LAYOUT(MailBodyImageUIA);

MailBodyImageUIA::MailBodyImageUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContentSize()).Padding(Lbrt(0, 30, 0, 30));
    // The picture is at most 300 high; with the padding of 30 above and below, the block reaches
    // 360.
    base.Child("Image", ContainerSize(), GraphicsSize().MaxSize(300)).Image(Use(m_parameters.m_image));
    Initialized(base);
}

REGISTER_LAYOUT(MailBodySpritesUIA);

MailBodySpritesUIA::MailBodySpritesUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Of the 180 allowed, the padding takes 20 and leaves 160, which is less than two lines of
    // pictures at size 100.
    auto base = Base(parent, ContainerSize(), ContentSize().MaxSize(180)).Padding(Lbrt(0, 10, 0, 10));
    auto sprites = BlockText(base.Child("Sprites", Fill(), GraphicsSize()), Use(m_parameters.m_mailSpritesText));
    // Params() is a fresh set of defaults, not the constructor's argument, so the default content
    // is the struct's own row of pictures even when the caller passed another text.
    sprites.Size(100).Wrap().Uppercase()->SetDefaultContent(Params().m_mailSpritesText);
    Initialized(base);
}

REGISTER_LAYOUT(MailBodyButtonUIA);

MailBodyButtonUIA::MailBodyButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContentSize()).Padding(Lbrt(0, 20, 0, 20));
    // The padding of 6 equals the border's thickness, so the label keeps off the frame.
    auto button = base.Child("Button", ContentSize(), FixedSize(120)).Padding(6);
    FlatFill(button).Color(Use(p.m_buttonColor));
    FlatBorder(button, 6);
    button.Button(Use(p.m_buttonAction));
    // The nested flash is always enabled; the wrapper around it is what m_flashVisible switches on
    // and off.
    button.Child("Flash", Anchored(), Anchored())
        .Active(Use(p.m_flashVisible))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    // The label sets the button's width. A text 300 wide gets 20 of padding on each side here and
    // 6 on each side from the button, which makes 352.
    auto label = button.Child("Text Container", ContentSize(), ContainerSize()).Padding(Lbrt(20, 0, 20, 0));
    BlockText(label.Child("Text", GraphicsSize(), ContainerSize()), Use(p.m_mailButtonText))
        .Size(40)
        .Middle()
        .Uppercase();
    Initialized(base);
}

REGISTER_LAYOUT(NewSeasonMailUIA);

NewSeasonMailUIA::NewSeasonMailUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize());
    auto blocks = base.Child("Vertical List", ContainerSize(), ContentSize(),
                             List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(53).Padding(Lbrt(0, 0, 0, 40)));
    // Nested without parameters, so it shows the default headline.
    blocks.Nest<MailBodyHeaderUIA>("Mail Body Header");
    Initialized(base);
}

}  // namespace Scrimlands
