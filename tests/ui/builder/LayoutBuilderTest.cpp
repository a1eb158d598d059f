/*
 * Builds a chip layout nested in a tray and drives both through a test UI, to check how
 * parameters, actions and element lookup behave across the nesting. Setters write a layout's
 * parameters through Set, and the bindings made in its constructor carry the change to elements or
 * into the nested layout's setter. Actions travel the other way, from the chip's button up to the
 * tray, until a handler takes them. The fixture makes a fresh tray for each test and reaches the
 * chip through it.
 */
#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/builder/LayoutAssembly.h"

namespace Pravix {
namespace {

struct ChipParams {
    std::string m_key = "chip";
    float m_count = 3;
    float m_width = 200;
    bool m_locked = false;
};

class Chip : public ParameterizedAssembly<ChipParams> {
public:
    explicit Chip(UIElement parent = {}, Params params = {}) : ParameterizedAssembly(std::move(params)) {
        // Bindings have to refer to the stored parameters: the constructor's own argument has been
        // moved from and is gone when the constructor returns.
        auto& p = m_parameters;
        auto base = Base(parent, FixedSize(), FixedSize()).H(&FixedSize::SetSize, Use(p.m_width));
        base.Button(Use(p.m_key)).Enabled(Use(p.m_locked, [](bool locked) { return !locked; }));
        base.Child("lock").Active(Use(p.m_locked));
        // The count is inactive but still bound, so its text can be read and follows the parameter
        // without being shown.
        base.Child("count").Active(false).Text(UseAsText(p.m_count)).As(Count);
        Initialized(base);
    }

    void SetParameterCount(float value) { Set(m_parameters.m_count, value); }
    void SetParameterWidth(float value) { Set(m_parameters.m_width, value); }
    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }

    Exposed<Text> Count;
};

struct TrayParams {
    float m_chipWidth = 300;
};

class Tray : public ParameterizedAssembly<TrayParams> {
public:
    explicit Tray(UIElement parent = {}, Params params = {}) : ParameterizedAssembly(params) {
        auto base = Base(parent);
        // Only the key is given, so the chip starts with its own defaults, among them a width of
        // 200.
        auto chip = base.Child("Chip Holder").Nest<Chip>("Chip", {.m_key = "pick"}).As(NestedChip);
        // Binds the tray's width to the chip's setter, which replaces the chip's 200 with 300 and
        // keeps its stored parameter in step later on.
        chip.Set(&Chip::SetParameterWidth, Use(m_parameters.m_chipWidth));
        Initialized(base);
    }

    void SetParameterChipWidth(float value) { Set(m_parameters.m_chipWidth, value); }

    Exposed<Chip> NestedChip;
    int teardowns = 0;

private:
    void OnDestroy() override { ++teardowns; }
};

class LayoutBuilder : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the leak check outlives the tray, the UI and the
    // log. `m_chip` needs `m_tray` to exist first.
    Testing::LeakCheck m_leaks;
    Testing::LogCapture m_log;
    Testing::UITestContext m_ui;
    Ptr<Tray> m_tray = New<Tray>(m_ui.Screen());
    Chip& m_chip = m_tray->NestedChip();
};

TEST_F(LayoutBuilder, ParametersReachElementsAndNestedLayouts) {
    EXPECT_EQ(m_chip.BaseElement().Width(), 300);
    EXPECT_EQ(m_chip.Count().GetDefaultContent(), "3");

    m_tray->SetParameterChipWidth(120);
    m_chip.SetParameterCount(2500);
    m_chip.SetParameterLocked(true);
    EXPECT_EQ(m_chip.BaseElement().Width(), 120);
    EXPECT_EQ(m_chip.Parameters().m_width, 120);
    EXPECT_EQ(m_chip.Count().GetDefaultContent(), "2500");
    EXPECT_TRUE(m_chip.FindElement("lock").Activity());
    EXPECT_FALSE(m_chip.BaseElement().Controllers().Find<Button>()->Enabled());
}

TEST_F(LayoutBuilder, AKeyClimbsUntilALayoutTakesIt) {
    std::string seen;
    const auto watching = m_tray->OnActionCall.Subscribe([&](const std::string& key) { seen += key + " "; });
    m_ui.Step();
    m_ui.Tap(m_chip.BaseElement());
    EXPECT_TRUE(m_log.Contains("Missing ActionListener! Trying to call action: pick"));

    m_tray->SetAction("pick", [&] { seen += "tray "; });
    m_ui.Tap(m_chip.BaseElement());
    m_chip.SetAction("pick", [&] { seen += "chip"; });
    m_ui.Tap(m_chip.BaseElement());
    // The first tap finds no handler and leaves "pick ". The second adds "pick tray ". The third
    // is taken by the chip, so the tray hears nothing and "chip" stands alone.
    EXPECT_EQ(seen, "pick pick tray chip");
}

TEST_F(LayoutBuilder, DataGoesOnlyToAHandlerOfItsExactType) {
    int sum = 0;
    m_tray->SetAction<int>("add", [&](int amount) { sum += amount; });
    m_tray->SetAction<int>("subtract", [&](int amount) { sum -= amount; });
    EXPECT_TRUE(m_chip.CallAction("add", 5));
    // An int64_t isn't converted for an int handler; the call reports false and the sum stays 5.
    EXPECT_FALSE(m_chip.CallAction("add", int64_t{5}));

    m_tray->RemoveAction("add");
    EXPECT_FALSE(m_chip.CallAction("add", 5));
    EXPECT_TRUE(m_chip.CallAction("subtract", 1));
    EXPECT_EQ(sum, 4);
}

TEST_F(LayoutBuilder, FindsElementsByLooseNameButNotInsideNestedLayouts) {
    // The lookup matches "chip_holder" to "Chip Holder", so case and the kind of separator don't
    // count.
    EXPECT_EQ(m_tray->FindElement("chip_holder"), m_chip.BaseElement().Parent());
    EXPECT_FALSE(m_tray->FindElement("lock"));
}

TEST_F(LayoutBuilder, ALayoutDestroysItselfFromItsOwnButton) {
    // The tray goes down while the tap on its own nested button is still being handled. `m_tray`
    // keeps the object itself, which is why it can be questioned afterwards.
    m_tray->SetAction("pick", Bind(m_tray, &Tray::Destroy));
    m_ui.Step();
    m_ui.Tap(m_chip.BaseElement());
    EXPECT_TRUE(m_chip.IsDestroyed());
    EXPECT_FALSE(m_tray->CallAction("pick"));
    EXPECT_THROW(m_tray->SetParameterChipWidth(1), InvalidOperationError);

    // A second Destroy must not run OnDestroy again.
    m_tray->Destroy();
    EXPECT_EQ(m_tray->teardowns, 1);
}

}  // namespace
}  // namespace Pravix
