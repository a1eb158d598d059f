/*
 * Builds one trick slot with all of its states stacked in the same card: picture, score, lock,
 * name, upgrade button, badge, style icon and the empty slot's plus. Nothing is created or removed
 * later; each part is bound to a visibility parameter, and a setter switches it on or off. Later
 * children are drawn over earlier ones, so the order of the blocks matters. The constructor lays
 * out the card and calls two helpers, one for the parts above the card and one for the empty
 * state.
 */
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/track/overview/TileParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerTrickUIA);

ZVContainerTrickUIA::ZVContainerTrickUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width follows the height by the aspect ratio, so a caller controls the card's size
    // through its container's height. m_trickCardActive switches the whole slot, whatever the
    // flags of its parts say.
    auto base = Base(parent, AspectRatio(), ContainerSize().Pivot(0))
                    .Padding(5)
                    .Active(Use(p.m_trickCardActive))
                    .ConsumePointer();
    // The pivot is fixed at the card's lower edge and only the alignment varies. At 0 the card
    // stands on the container's bottom; at 1 its lower edge would lie on the container's top,
    // before the offset is added.
    base.V(&Align::SetAlignment, Use(p.m_verticalAlign)).V(&Ruler::SetOffset, Use(p.m_verticalOffset));
    base.Geometry().Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    base.Transform().As(BaseElementModifier);
    // The enabled flag belongs to the card's own button. The upgrade button has a separate
    // controller and is governed by m_upgradeVisible.
    base.Button("action_trick").Enabled(Use(p.m_buttonControllerEnabled)).As(BaseElementController);

    auto picture = base.Child("trick_image", Anchored().Margins(-2), Anchored().Margins(-2)).As(TrickImage);
    picture.Active(Use(p.m_trickImageVisible));
    picture.Image(Use(p.m_trickImage))
        .Color(Use(p.m_colorTint))
        .Clipping()
        .Visible(Use(p.m_trickImageVisible))
        .As(TrickImageGraphics);
    // The white outline reaches 4 units further out than the black one (12 against 8), which
    // leaves a white rim around the black. Both hang on one flag so that neither appears alone.
    TileOutline(base, "white_outline", Anchored().Margins(-12), "FFFFFF").Active(Use(p.m_outlineActive));
    TileOutline(base, "black_outline", Anchored().Margins(-8), "000000").Active(Use(p.m_outlineActive));

    auto score = base.Child("score_container", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(0))
                     .Active(Use(p.m_trickScoreVisible));
    score.Text(UseAsText(p.m_trickScore))
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .Right()
        .Bottom()
        .Underlay()
        .UnderlayWeight(0.3f);

    auto locked = base.Child("locked_container").Padding(Lrtb(28, 20, 20, 34)).Active(Use(p.m_lockedVisible));
    // The text is built hidden, so a locked slot shows just the icon added on the next line.
    locked.TextId("locked").Center().Middle().Visible(false);
    locked.Child("lock icon").Image("images/status/lock_small");

    BuildNameAndUpgrade(base);

    auto arrow = base.Child("upgrade_arrow", Anchored(0.7f).MarginMax(-8).IgnoreLayout(),
                            GraphicsSize().PivotAndAlignment(0.6f, 1).IgnoreLayout());
    arrow.Active(Use(p.m_upgradeArrowVisible)).Image("upgrade_arrow_small").Color("FFCC00");
    // The pivots let the 50-unit badge overhang the corner: 0.3 of its width, 15 units, lies left
    // of the edge, and the 0.3 of its height above the pivot, again 15 units, lies over the top.
    auto badge = base.Child("notification_container 1", FixedSize(50).PivotAndAlignment(0.3f, 0).IgnoreLayout(),
                            FixedSize(50).PivotAndAlignment(0.7f, 1).IgnoreLayout());
    // Drawn above the empty slot's plus, which on a small slot covered the badge's right half.
    badge.Active(Use(p.m_notificationVisible)).Layer(1);
    TileBadge(badge, Use(p.m_notificationOutlineColor), Use(p.m_notificationColor), Use(p.m_notificationAmount));

    BuildEmptyState(base);
    base.Child("style_icon", ContainerSize(), Anchored(0, 0.75f).MarginMin(-6))
        .Active(Use(p.m_styleVisible))
        .Image(Use(p.m_styleIcon));
    Initialized(base);
}

void ZVContainerTrickUIA::BuildNameAndUpgrade(ElementBuilder base) {
    auto& p = m_parameters;
    // An area as high as the card that starts 16 units above its top edge. IgnoreLayout keeps it
    // out of the card's own layout, since it lies outside the card.
    auto top =
        base.Child("top_container", Anchored().IgnoreLayout(),
                   ContainerSize().PivotAndAlignment(0, 1).Offset(16).IgnoreLayout(), List(Axle::VERTICAL).Spacing(8));
    auto name = top.Child("name_container", ContainerSize(), GraphicsSize())
                    .Active(Use(p.m_nameVisible))
                    .TextId(Use(p.m_trickName));
    name.Font(FontPaths::COND_BOLD)
        .Size(24)
        .Center()
        .LineSpace(0.2f)
        .Wrap()
        .Underlay()
        .UnderlayWeight(0.5f)
        .Uppercase();

    // Leaves the vertical list and is placed by hand: with an area 100 units high, the button's
    // lower edge sits at 120, so it stays above the name. This holder has no visibility flag; only
    // the button inside it does.
    auto holder =
        top.Child("button_container", Anchored().Margins(-8).IgnoreLayout(), ContentSize().PivotAndAlignment(0, 1.2f))
            .As(ButtonContainer);
    auto button =
        holder.Child("update_button", ContainerSize(), FixedSize(70)).Active(Use(p.m_upgradeVisible)).ConsumePointer();
    button.As(UpdateButton).Button("action_upgrade").As(UpdateButtonController);

    auto face = button.Child("Claim Button 1", ContainerSize().MaxSize(340).PivotAndAlignment(1), ContainerSize())
                    .Padding(6)
                    .DebugDraw()
                    .As(ClaimButton1);
    FlatFill(face).Color("FFCC00").As(ClaimButton1graphics);
    // These share m_outlineActive with the card's outlines, so selecting a look for the card
    // changes the upgrade button too.
    TileOutline(face, "white_outline 1", Anchored().Margins(-12), "FFFFFF").Active(Use(p.m_outlineActive));
    TileOutline(face, "back_outline", Anchored().Margins(-8), "000000").Active(Use(p.m_outlineActive));
    // This flash is not exposed. The ClaimFlash member refers to the one in the empty state.
    face.Nest<ClaimFlashUIA>("Claim Flash");
    auto caption = face.Child("Text", Anchored().Margins(4), ContainerSize()).Text("UPGRADE").TextId("upgrade");
    caption.Font(FontPaths::COND_BOLD).Color("000000").AutoSize().Center().Middle();
}

void ZVContainerTrickUIA::BuildEmptyState(ElementBuilder base) {
    auto& p = m_parameters;
    auto empty =
        base.Child("empty_container", Anchored().Margins(4), Anchored().MarginMin(4)).Active(Use(p.m_emptyVisible));
    auto text = empty.Text("Trick hinzufügen").TextId("add_trick").Font(FontPaths::COND_BOLD).Color("000000");
    text.AutoSize().Center().Bottom().Uppercase().Visible(false);

    // The black plate shows as a border around the yellow face. Paddings of 4, 4, 4 and 10 leave
    // 66 - 8 = 58 by 70 - 14 = 56 units for the face, and the thicker lower edge makes it look
    // raised.
    auto plate = empty.Child("add_trick_symbol", FixedSize(66), FixedSize(70)).Padding(Lrtb(4, 4, 4, 10));
    plate.Image(Solids::RECT).Stretch().Color("000000");
    auto face = plate.Child("add_trick_symbol");
    face.Image(Solids::RECT).Stretch().Color("FFC732");
    face.Child("flash", ContainerSize().IgnoreLayout(), ContainerSize())
        .Nest<ClaimFlashUIA>("Claim Flash")
        .As(ClaimFlash);
    auto plus = face.Child("plus_symbol", ContainerSize(), ContainerSize(0.7f).PivotAndAlignment(1)).Text("+");
    // LocalizedFont(false) keeps this font for the sign, which is a symbol and not translated
    // text.
    plus.Font(FontPaths::BOLD).LocalizedFont(false).Color("000000").Size(50).Center().Middle();
}

}  // namespace Scrimlands
