/*
 * Builds the overlay of a run in one constructor and, once a frame, moves the countdown out of the
 * score's way. Small helpers add the touch controls, tutorial hints and colour bands to the rows
 * that the constructor lays out. Values flow in through bindings to the parameters; touches flow
 * out as action keys sent by pointer sensors. The per-frame step finds its elements through the
 * Score and Timer handles and the name of the top row, so it depends on how the constructor nests
 * them.
 */
#include "game/layouts/run/HudUIA.h"

#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "ui/elements/controllers/PointerSensor.h"

namespace Scrimlands {

REGISTER_LAYOUT(HudUIA);

namespace {

// A share of the screen's height for each tutorial band. Two of them take 0.764, so 0.236 stays
// clear between: on a height of 1000, that is 382, 236 and 382.
constexpr float BAND_HEIGHT = 0.382f;

/// Makes an element report a pointer that comes onto it, slides off it or is lifted.
ElementBuilder TouchArea(ElementBuilder area, Setting<std::string> enterKey, Setting<std::string> exitKey,
                         Setting<std::string> releaseKey) {
    auto sensor = area.ConsumePointer().Controller<PointerSensor>().Set(&PointerSensor::SetEnterActionKey, enterKey);
    sensor.Set(&PointerSensor::SetExitActionKey, exitKey).Set(&PointerSensor::SetReleaseActionKey, releaseKey);
    return area;
}

// Draws the round face of a button and returns it so that a caller can put an icon inside. The
// brake and the skill button both bind to m_skillButtonScale, so a change resizes both faces. The
// touch area is the button element itself, and its size does not follow that scale.
ElementBuilder ActionDisc(ElementBuilder button, const HudParams& p) {
    auto disc = button.Child("GFX Container")
                    .V(&ContainerSize::SetRatio, Use(p.m_skillButtonScale))
                    .Child("Skill Button 1", GraphicsSize(), ContainerSize());
    return disc.Interactable(false).Image("hud_action").Fill().Color("FFFFFF80").Element();
}

/// The tutorial's arrow at a control, with a picture and words above it. They stand on the arrow's box rather than in
/// its empty top half: there they met the head of a rider drawn towards that side while the game is slowed down.
void Hint(ElementBuilder arrow, float maxPictureHeight, Setting<std::string> picture, Setting<std::string> textId) {
    // The picture's foot rests on the top edge of the arrow's box, while the words start 155 above
    // that edge. The tilt hint limits its picture to 120, which leaves at least 35 units between
    // picture and words; a taller limit must raise the words too.
    constexpr float PICTURE_ALIGNMENT = 1, WORDS_OFFSET = 155;
    arrow.Image("images/ftue_arrow");
    arrow
        .Child("image", ContainerSize(0.66f),
               GraphicsSize().MaxSize(maxPictureHeight).PivotAndAlignment(0, PICTURE_ALIGNMENT))
        .Image(picture);
    auto text = arrow.Child("text", ContainerSize(1.2f), GraphicsSize().PivotAndAlignment(0, 1).Offset(WORDS_OFFSET))
                    .TextId(textId)
                    .Font(FontPaths::COND_BOLD);
    text.Size(30).Center().Middle().LineSpace(0.2f).Wrap().Uppercase().Underlay().UnderlayWeight(0.3f);
}

void ActionButtons(ElementBuilder row, const HudParams& p) {
    auto column = row.Child("list_v", ContentSize(), ContainerSize(), List(Axle::VERTICAL));

    auto brake =
        column.Child("Brake Button", AspectRatio(1.6f), ContainerSize()).Active(false).Padding(Lrtb(70, 100, 100, 20));
    TouchArea(brake, "enter_brake", "exit_brake", "release_brake");
    auto label =
        HeadingText(brake.Child("Text").Interactable(false), "BRAKE").Size(60).AutoSizeMin(0).Center().Middle();
    label.Color("FFFFFF67").UnderlayOffset(0, -0.02f).UnderlayWeight(0.3f);
    ActionDisc(brake, p);

    auto skill = column.Child("Skill Button", AspectRatio(1.6f), ContainerSize()).Padding(Lrtb(130, 60, 50, 70));
    // Sliding off and lifting send different keys here, so a listener can tell a press that
    // wandered away from one that was let go. The tilt buttons use one key for both.
    TouchArea(skill, "enter_skill", "exit_skill", "release_skill");
    ActionDisc(skill, p).Child("Icon", ContainerSize(), ContainerSize(0.7f)).Image("hud_jump_arrow").Color("FFFFFF35");
    auto hint = skill.Child("FTUE_action", ContainerSize(2).Alignment(1), ContainerSize(1.5f).PivotAndAlignment(0, 1))
                    .Active(Use(p.m_fTUEShowAction))
                    .Layer(1);
    Hint(hint.Child("arrow", GraphicsSize().PivotAndAlignment(0, 0.08f), FixedSize(300)), 0, Use(p.m_actionImage),
         Use(p.m_fTUEActionLocalId));

    // Written at 28 on two lines of room: at 16 the tip was a smudge on a laptop's screen, whatever it said.
    auto tip = column.Child("Tip", FixedSize(320).Alignment(0.6f), FixedSize(84).PivotAndAlignment(0).IgnoreLayout())
                   .Text("HOLD FOR SPEED\nRELEASE TO JUMP");
    tip.TextId("action_button_tip").Font(FontPaths::BOLD).Size(28).Center().LineSpace(0.5f).CharacterSpace(0.1f);
    // Bright and shadowed: at a quarter of white it was lost against sand and sky.
    tip.Wrap().Uppercase().Color("FFFFFFE6").Underlay().UnderlayColor("000000B3").UnderlayOffset(0.06f, -0.06f);
}

/// Answers the arrow on the button.
ImageBuilder TiltButton(ElementBuilder background, Setting<float> scale, Setting<std::string> frame, Color color,
                        float arrowAlignment) {
    // The bound scale sets the width as a share of the touch area, and the icon is sized from this
    // background, so frame and arrow grow together while the touch area stays the same.
    background.Interactable(false).H(&ContainerSize::SetRatio, scale).Image(frame).Color(color);
    auto icon =
        background
            .Child("Icon", ContainerSize(0.6f).Alignment(arrowAlignment), ContainerSize(0.8f).PivotAndAlignment(1))
            .Interactable(false);
    return icon.Image("hud_tilt_arrow").Color("FFFFFF35");
}

void TiltButtons(ElementBuilder row, const HudParams& p) {
    auto left = row.Child("Tilt Left", ContainerSize(0.17f), ContainerSize(1.1f));
    // Exit and release share a key, so the tilt is reported as over whether the finger slides off
    // or lifts. A listener must accept that key more than once for one press.
    TouchArea(left, "press_tilt_left", "release_tilt_left", "release_tilt_left");
    auto hint =
        left.Child("FTUE_tilt", ContainerSize(2).PivotAndAlignment(0.75f, 1), ContainerSize().PivotAndAlignment(0, 1))
            .Active(Use(p.m_fTUEShowTilt))
            .Layer(1);
    Hint(hint.Child("arrow 1", GraphicsSize().PivotAndAlignment(1, 0.95f), FixedSize(300)), 120, Use(p.m_tiltImage),
         Use(p.m_fTUETiltLocalId));
    auto leftPlate = left.Child("Background", ContainerSize().PivotAndAlignment(1, 0.95f),
                                GraphicsSize().PivotAndAlignment(1, 0.8f));
    TiltButton(leftPlate, Use(p.m_tiltLeftScale), "hud_tilt_left", "FFFFFF81", 0.5f);

    auto right = row.Child("Tilt Right", ContainerSize(0.17f), ContainerSize(1.1f).PivotAndAlignment(0));
    TouchArea(right, "press_tilt_right", "release_tilt_right", "release_tilt_right");
    auto rightPlate = right.Child("Background", ContainerSize().PivotAndAlignment(0, -0.04f),
                                  GraphicsSize().PivotAndAlignment(1, 0.9f));
    // The returned builder is the arrow's, so the negative x scale mirrors only the arrow and lets
    // both sides share one image. The frame has a picture of its own for the right side.
    TiltButton(rightPlate, Use(p.m_tiltRightScale), "hud_tilt_right", "FFFFFF82", 0.54f).PixelScale(-1, 1);
}

void TutorialBands(ElementBuilder base, Setting<bool> shown) {
    auto top =
        base.Child("gradient_top", ContainerSize(), ContainerSize(BAND_HEIGHT).PivotAndAlignment(1)).Active(shown);
    // Both bands use the same blue and differ only in which end is transparent, so they fade in
    // opposite directions.
    top.Geometry().Gradient("07368C00", "07368CFF", Axle::VERTICAL).UseGradient();
    auto bottom =
        base.Child("gradient_bottom", ContainerSize(), ContainerSize(BAND_HEIGHT).PivotAndAlignment(0)).Active(shown);
    bottom.Geometry().Gradient("07368CFF", "07368C00", Axle::VERTICAL).UseGradient();
}

}  // namespace

HudUIA::HudUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Child("Floater Container").As(FloaterContainer);
    auto container = base.Child("Container").Padding(20);

    auto score =
        container.Child("Score And Flow", ContainerSize(), FixedSize(150).PivotAndAlignment(1))
            .Child("Score Container", FixedSize(560).PivotAndAlignment(0), FixedSize(140).PivotAndAlignment(1));
    score.Child("Temp Score", ContentSize(), ContainerSize().PivotAndAlignment(1, 0), List(Axle::VERTICAL));
    score.Nest<ScoreUIA>("Score", {.m_scoreOutlineHighlight = "FFA212"}).As(Score);

    // KeepTimerClearOfScore looks this row up by its name and takes its last child as the pause
    // button. Renaming the row or adding a child after the button would make the countdown line up
    // with the wrong thing.
    auto top = container.Child("Top Row", ContainerSize(), FixedSize().PivotAndAlignment(1),
                               List().Alignment(Alignment::CENTER).Spacing(15).Padding(Lrtb(0, 40, 0, 0)));
    top.Child("Fill", Fill(), ContainerSize());
    top.Nest<PrototypeButtonUIA>("Back Button", {.m_text = "II", .m_actionKey = "pause", .m_minWidth = 110});

    // The row takes 0.3 of the container's height up to 360: a height of 1000 gives 300, and from
    // 1200 on it stays at 360.
    auto bottom =
        container.Child("Bottom Row", ContainerSize().IgnoreLayout(),
                        ContainerSize(0.3f).MaxSize(360).PivotAndAlignment(0), List().Padding(Lrtb(1, 1, 0, 1)));
    // The order of these calls is the order in the row: action column, flexible space, then the
    // two tilt buttons. The space takes the width that the others leave.
    ActionButtons(bottom, p);
    auto space = bottom.Child("Space", Fill(), ContainerSize(), List(Axle::VERTICAL));
    space.Child("Combo Text List", ContainerSize(), Fill(), List().Alignment(Alignment::CENTER).Spacing(20))
        .As(ComboTextList);
    // The coach's bubble stands over the foot of the row and leaves the combo's names in their place: lifted above it,
    // they rose to the height of a runner low on the screen, into the score of a flip that hangs from him.
    auto tutorial =
        space.Child("tutorial_container", ContainerSize(), FixedSize(200).PivotAndAlignment(0).IgnoreLayout())
            .Active(Use(p.m_tutorialVisible))
            .Layer(1000);
    tutorial.Nest<ZVContainerTutorialMentorPopupMiniUIA>("ZV Container Tutorial Mentor Pop")
        .As(ZVContainerTutorialMentorPop);
    TiltButtons(bottom, p);

    // The timer has to be nested directly in this box, because KeepTimerClearOfScore moves the
    // parent of the timer's base element.
    container.Child("Timer Container", FixedSize(440).IgnoreLayout(), FixedSize(50).PivotAndAlignment(1).IgnoreLayout())
        .Nest<TimerUIA>("Timer")
        .As(Timer);
    TutorialBands(base, Use(p.m_fTUEActive));
    Initialized(base);
}

// Takes the present shift off the measured position first, so the choice between the two places
// does not depend on where the last frame left the countdown and cannot flicker between them.
void HudUIA::KeepTimerClearOfScore() {
    constexpr float GAP = 10;
    const UIElement timer = Timer().BaseElement().Parent();
    const UIElement score = Score().BaseElement().Parent();
    UIElement pause;  // the pause button, the last of the top row
    for (UIElement child : FindElement("Top Row").Children()) pause = child;
    const Float2 size = timer.ScreenSize();
    // Where the countdown stands without a shift, in screen units with y upwards.
    const Float2 centred = timer.ScreenPosition() - timer.ToScreenScale(timer.Offset());
    const float gap = timer.ToScreenScale({GAP, GAP}).x;
    Float2 offset;
    // At a screen scale of 1, the score block spans 20 to 580, so with the gap the limit is 590.
    // On a width of 1600 the centred countdown, 440 wide, starts at 580 and has to move; on 1700
    // it starts at 630 and stays.
    if (centred.x < score.ScreenPosition().x + score.ScreenSize().x + gap) {
        const float right = pause.ScreenPosition().x + pause.ScreenSize().x;
        // With y upwards, a position's y is the bottom edge, so the smaller one belongs to
        // whichever block hangs lower. Bottoms at 700 and 760 with a gap of 10 put the countdown's
        // top at 690.
        const float top = std::min(pause.ScreenPosition().y, score.ScreenPosition().y) - gap;
        // The shift runs from the centred top right corner to the wanted one, and goes back to
        // layout units because that is what SetOffset takes.
        offset = timer.ToLayoutScale({right - (centred.x + size.x), top - (centred.y + size.y)});
    }
    // Writes only on a change, so a steady screen causes no new offset each frame. Once there is
    // room again, the untouched offset returns the countdown to the middle.
    if (timer.Offset() != offset) timer.SetOffset(offset);
}

}  // namespace Scrimlands
