#include "game/layouts/settings/SettingsContents.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

PartBuilder<ZVButtonBaseUIA> LiveButton(ElementBuilder holder, std::string_view name) {
    return holder.Nest<ZVButtonBaseUIA>(name, {.m_outerOutlineVisible = true, .m_buttonControllerEnabled = true});
}

/// The place of a button that is as wide as its column.
ElementBuilder Row(ElementBuilder column, std::string_view name, const Layout& layout = List(Axle::VERTICAL)) {
    return column.Child(name, ContainerSize(), Fill().MaxSize(100), layout);
}

/// A row that two buttons share.
ElementBuilder SplitRow(ElementBuilder column, std::string_view name, float spacing) {
    return column.Child(name, ContainerSize(), ContainerSize().MaxSize(100), List().Spacing(spacing));
}

void Label(ElementBuilder holder, const std::string& textId) {
    holder.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize 1", {.m_textLocaId = textId,
                                                                       .m_textAlignH = Text::HorizontalAlignment::RIGHT,
                                                                       .m_textAlignV = Text::VerticalAlignment::BOTTOM,
                                                                       .m_maxSize = 30});
}

}  // namespace

REGISTER_LAYOUT(ZVContentSettingsPlayerIDUIA);

ZVContentSettingsPlayerIDUIA::ZVContentSettingsPlayerIDUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(12)).Padding(Lrtb(20, 20, 0, 0));
    Label(base.Child("header", ContainerSize().MaxSize(240).PivotAndAlignment(1), Fill()), "account_id");
    auto field = base.Child("player_id", Fill(), Fill(), List()).Padding(Lrtb(10, 10, 10, 0));
    FlatFill(field).Color(Use(p.m_rectColor));
    field.Button("toggle_player_id");
    auto text = field.Child("text_container", Fill(), ContainerSize());
    text.Nest<ZVTextHeaderAutosizeUIA>(
            "player_id_text",
            {.m_textLocaId = "tap_to_show", .m_textAlignH = Text::HorizontalAlignment::LEFT, .m_maxSize = 40})
        .As(PlayerIdText);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentSettingsUIA);

ZVContentSettingsUIA::ZVContentSettingsUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize().MaxSize(1500), ContainerSize().MaxSize(800), List())
                    .Padding(Lrtb(0, 0, 0, 20))
                    .DebugDraw();
    base.Image(Solids::RECT).Stretch(4).Color("D8D9DA").As(BaseElementGraphics);
    BuildPreferences(base.Child("left_side", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::MAX)));
    auto right = base.Child("right_side", Fill(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER));
    BuildSupport(right);
    BuildVersion(right);
    Initialized(base);
}

void ZVContentSettingsUIA::BuildPreferences(ElementBuilder side) {
    auto column = side.Child("top_content", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX).Spacing(30))
                      .Padding(Lrtb(50, 25, 40, 0));
    auto name = column.Child("name_input_container", ContainerSize(), ContainerSize().MaxSize(150));
    name.Nest<ZVPopupGeneralInputUIA>("name_input", {.m_buttonVisible = true, .m_imageVisible = false}).As(NameInput);
    LiveButton(Row(column, "language_container", Layout()), "language_button").As(LanguageButton);
    LiveButton(Row(column, "performance_container"), "performance_button").As(PerformanceButton);
    LiveButton(Row(column, "sounds_container"), "sounds_button").As(SoundsButton);

    auto socials = SplitRow(column, "socials", 8);
    LiveButton(socials.Child("sign_in_button", Fill(), ContainerSize().MaxSize(100)), "zv_sign_in_button")
        .As(ZvSignInButton);
    LiveButton(socials.Child("discord_button_container", Fill(), ContainerSize().MaxSize(100)), "discord_button")
        .As(DiscordButton);
}

void ZVContentSettingsUIA::BuildSupport(ElementBuilder side) {
    auto column = side.Child("top", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX).Spacing(30))
                      .Padding(Lrtb(25, 50, 110, 0));
    auto help =
        column.Child("r_top", ContainerSize(), FixedSize(210), List(Axle::VERTICAL, Alignment::MAX).Spacing(20));
    LiveButton(help.Child("help_support_container", ContainerSize(), ContainerSize().MaxSize(120)), "suppor_button")
        .As(SupporButton);
    auto id = help.Child("player_id_container", Fill(), ContainerSize().MaxSize(48)).Padding(Lrtb(40, 40, 0, 0));
    id.Nest<ZVContentSettingsPlayerIDUIA>("player_id").As(PlayerId);
    LiveButton(Row(column, "skip_tutorial_container"), "skip_tutorial_button").As(SkipTutorialButton);

    auto links =
        column.Child("links_container", ContainerSize(), Fill(), List(Axle::VERTICAL, Alignment::MAX).Spacing(30));
    auto legal = SplitRow(links, "Top links", 20);
    LiveButton(legal.Child("PP_container", Fill(), ContainerSize()), "privacy_policy_button").As(PrivacyPolicyButton);
    LiveButton(legal.Child("ToS_container", Fill(), ContainerSize()), "tos_button").As(TosButton);
    auto account = SplitRow(links, "Bottom links", 8);
    account.Child("delete_account_container", Fill(), ContainerSize())
        .Nest<ZVButtonBaseUIA>("delete_account")
        .As(DeleteAccount);
    account.Child("change_consent_container", Fill(), ContainerSize())
        .Nest<ZVButtonBaseUIA>("change_consent")
        .As(ChangeConsent);
}

void ZVContentSettingsUIA::BuildVersion(ElementBuilder side) {
    auto footer = side.Child("game_version", ContainerSize(), FixedSize(48), List().Spacing(20));
    auto line = footer
                    .Child("game_version", Fill(0.5f), ContainerSize().MaxSize(60).PivotAndAlignment(0),
                           List().Alignment(Alignment::MAX))
                    .Padding(Lrtb(20, 50, 0, 10));
    Label(line.Child("header", Fill(), Fill()), "game_version");
    auto number = line.Child("version_number", FixedSize(120), Fill());
    number
        .Nest<ZVTextHeaderAutosizeUIA>("version_number", {.m_textString = "0.00.00",
                                                          .m_textAlignH = Text::HorizontalAlignment::RIGHT,
                                                          .m_textAlignV = Text::VerticalAlignment::BOTTOM,
                                                          .m_maxSize = 26})
        .As(VersionNumber);
}

REGISTER_LAYOUT(ZVContentLanguageSelectionUIA);

ZVContentLanguageSelectionUIA::ZVContentLanguageSelectionUIA(UIElement parent) {
    auto base = Base(parent);
    auto scroller = base.Child("scroller").Viewport();
    scroller.Scroller().AlignV(VerticalAlignment::TOP);
    scroller.Child("button_list", ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::CENTER).Spacing(18))
        .Padding(Lrtb(0, 0, 200, 200))
        .As(ButtonList);
    Initialized(base);
}

}  // namespace Scrimlands
