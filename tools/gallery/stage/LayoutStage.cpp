/*
 * Joins an engine and a UI core by hand and puts one layout at a time into a container, from which
 * pictures are saved. The constructor builds the chain of renderer feature, texts, core, camera
 * and container in that order. Showing, clearing and revealing each change the element tree and
 * then run frames, so a picture should be taken after one of them. Names of missing resources
 * gather across these calls until the caller takes them.
 */
#include "gallery/stage/LayoutStage.h"

#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Picture.h"
#include "engine/serialization/Json.h"
#include "foundation/compression/Deflate.h"
#include "ui/core/engine/EngineCamera.h"
#include "ui/core/engine/PravixRendererFeature.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/TextCatalogue.h"
#include "ui/core/runtime/PravixBuilder.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/graphics/UISystem.h"

namespace Gallery {
namespace {

constexpr int MARGIN = 60;
// The frames that Show runs before it returns, so that a picture taken next is not of a layout's
// first frame.
constexpr int SETTLING_FRAMES = 3;
/// Neither light nor dark, so that white and black parts both show.
constexpr Color BACKDROP = "5F7187";

/// The built English texts, with their arguments left unfilled.
class EnglishTexts : public Object, public ILocalizationProvider, public ITextCatalogue {
public:
    // The texts are one gzipped JSON file, unpacked and parsed once here; the lookups below only
    // read the result.
    explicit EnglishTexts(const std::filesystem::path& contentFolder)
        : m_texts(engine::Json::Parse(AsText(Gunzip(engine::ReadFile(contentFolder / "downloads/en-US.i18n"))))) {}

    std::string GetCurrentLocale() const override { return "en-US"; }

    // An unknown id comes back as itself, so the gap can be seen in the picture. A text that is
    // not a plain string is taken as a set of forms, of which "other" is used whatever the number
    // passed.
    std::string GetString(const std::string& id, int) const override {
        const engine::Json& text = m_texts[id];
        if (text.IsNull()) return id;
        return text.IsString() ? text.AsString() : text["other"].AsString();
    }

    bool HasString(const std::string& id) const override { return !m_texts[id].IsNull(); }

private:
    engine::Json m_texts;
};

engine::EngineOptions OptionsFor(engine::int2 containerSize) {
    engine::EngineOptions options;
    // The margin counts on both sides: a container of 800x600 gets a screen of 920x720. Only the
    // exact full-screen size goes without.
    options.size = containerSize == LayoutStage::FULL_SCREEN ? containerSize : containerSize + 2 * MARGIN;
    options.dataFolder = std::filesystem::temp_directory_path() / "scrimlands-gallery";
    return options;
}

// Activity and visibility are separate switches, and graphics have their own, so all are set, down
// through the children. Nothing is switched back: the layout stays revealed until it is replaced.
void Reveal(UIElement element) {
    element.SetActivity(true);
    element.SetVisibility(true);
    for (Graphics* graphics : element.Graphics()) graphics->SetVisibility(true);
    for (UIElement child : element.Children()) Reveal(child);
}

}  // namespace

LayoutStage::LayoutStage(engine::int2 containerSize) : m_engine(OptionsFor(containerSize)) {
    m_engine.Graphics().Pipeline().AddFeature(New<PravixRendererFeature>());

    PravixBuilder builder = PravixBuilder::ForEngine();
    builder.localizationProvider = New<EnglishTexts>(m_engine.Resources().ContentFolder());
    m_core = builder.Build();
    m_core->Use();
    // Subscribed before any layout is created, so that what the first one lacks is counted too.
    // The handler writes to this object through `this`.
    m_missingSubscription = m_core->Resources().OnMissing.Subscribe(
        [this](const MissingResource& resource) { m_missing.push_back(resource.ToString()); });

    const Ptr<ICamera> camera = New<EngineCamera>(m_engine.Graphics().MainCamera());
    const UIElement screen = UIElement::Create(*m_core->UI().CreateRoot(camera), ContainerSize(), ContainerSize());
    screen.CreateGraphics<Geometry>().SetColor(BACKDROP);
    m_container = UIElement::Create(screen, FixedSize(containerSize.x), FixedSize(containerSize.y));
    m_container.SetLayerOffset(100);  // shadows lie below their layout's layer
}

LayoutStage::~LayoutStage() {
    // This runs before the members are destroyed, so the core shuts down while the engine it was
    // built on still exists.
    m_core->Destroy();
}

Ptr<UIAssembly> LayoutStage::Show(const LayoutClass& layoutClass) {
    Clear();
    Ptr<UIAssembly> layout = layoutClass.create(m_container);
    Step(SETTLING_FRAMES);
    return layout;
}

void LayoutStage::Clear() {
    m_container.DestroyChildren();
    Step(1);
}

void LayoutStage::RevealEverything() {
    Reveal(m_container);
    Step(1);
}

void LayoutStage::SavePicture(const std::filesystem::path& file) {
    m_engine.TakePicture().SavePng(file);
}

// The core is driven by hand after each engine frame: update, animations, UI, then drawing.
void LayoutStage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_engine.Frame();
        m_core->Update();
        m_core->UpdateAnimations();
        m_core->UpdateUI();
        m_core->Draw();
    }
}

}  // namespace Gallery
