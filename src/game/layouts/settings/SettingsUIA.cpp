#include "game/layouts/settings/SettingsUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(SettingsUIA);

namespace {

TextBuilder LabelledButton(ElementBuilder button, Setting<std::string> actionKey, Setting<std::string> label,
                           std::string_view labelName = "Element 1") {
    button.Button(actionKey);
    return button.Child(labelName).Text(label).Center().Middle();
}

ElementBuilder SideColumn(ElementBuilder content, std::string_view name, float side) {
    return content.Child(name, ContainerSize(0.25f).PivotAndAlignment(side), ContainerSize(),
                         List(Axle::VERTICAL).Spacing(20).Padding(Lbrt(0, 50, 0, 0)));
}

ElementBuilder SideRow(ElementBuilder column, std::string_view name) {
    return column.Child(name, ContainerSize().MaxSize(260), ContainerSize().MaxSize(120));
}

void Toggles(ElementBuilder column) {
    const auto toggle = [&](std::string_view name, Color color, Setting<std::string> actionKey,
                            Setting<std::string> label) {
        LabelledButton(FlatFill(SideRow(column, name)).Color(color).Element(), actionKey, label);
    };
    toggle("Sounds", "666666", "sounds", "Sounds: ON");
    toggle("Music", "666666", "music", "Music: ON");
    toggle("Haptics", "666666", "haptics", "Haptics: ON");
    column.Child("Element 2", ContainerSize(), ContainerSize(0.1f));
    toggle("Notifs", "666666", "notifications", "Notifications: ON");
    toggle("Battery Saver", "333333", "battery_saver", "Battery Saver: OFF");
}

void Links(ElementBuilder column) {
    const auto wide = [&](std::string_view name, Setting<std::string> actionKey, Setting<std::string> label) {
        LabelledButton(column.Child(name, ContainerSize().MaxSize(460), ContainerSize().MaxSize(150)), actionKey, label)
            .Size(40);
    };
    wide("Button 1", "change_name", "Change Name");
    wide("Button 2", "language", "Language");
    wide("Button 3", "help_support", "Help & Support");

    auto row = column.Child("Container", ContainerSize().MaxSize(460), ContainerSize().MaxSize(100));
    LabelledButton(row.Child("ToS", ContainerSize(0.48f).PivotAndAlignment(0), ContainerSize()), "terms_of_service",
                   "Terms of Service")
        .Size(26)
        .Wrap();
    LabelledButton(row.Child("PP", ContainerSize(0.48f).PivotAndAlignment(1), ContainerSize()), "privacy_policy",
                   "Privacy Policy", "Element 2")
        .Size(26)
        .Wrap();
}

void SignIns(ElementBuilder column) {
    LabelledButton(SideRow(column, "Zelvane Sign In"), "sign_in_zelvane", "Zelvane Sign-in");
    LabelledButton(SideRow(column, "Apple / Google"), "sign_in_system", "Sign in with Apple / Google Play").Wrap();
}

}  // namespace

SettingsUIA::SettingsUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    HiddenWireframe(base, BaseElementGraphics);
    auto screen = base.Child("Content", ContainerSize(), Fill(), List(Axle::VERTICAL));
    screen.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1))
        .Nest<BackButtonUIA>("Back Button");

    auto bottom = screen.Child("Bottom", ContainerSize(), Fill(), List(Axle::VERTICAL));
    bottom.Child("Text", ContainerSize(), ContainerSize(0.1f).Alignment(0.9f))
        .Text("Settings")
        .Font(FontPaths::INPUT)
        .Size(90)
        .Center();
    auto content = bottom.Child("Content", ContainerSize(), Fill());
    Toggles(SideColumn(content, "Left", 0));
    Links(content.Child("Middle", ContainerSize(0.5f), ContainerSize(),
                        List(Axle::VERTICAL, Alignment::CENTER).Spacing(20)));
    SignIns(SideColumn(content, "Right", 1));
    Initialized(base);
}

}  // namespace Scrimlands
