// How documents name elements, rulers and layouts.

#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/bindings/TypeBuilder.h"
#include "ui/elements/controllers/Controller.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/layout/Grid.h"
#include "ui/elements/layout/List.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/layout/Scalers.h"

namespace Pravix {

namespace {

using Arguments = std::span<const BindingTarget>;

template <auto items>
constexpr auto ITEMS = [](UIElement& element) {
    std::vector<BindingTarget> targets;
    for (Object* item : (element.*items)()) targets.push_back(item);
    return targets;
};

template <class Component, auto attach>
ReflectionMethod Creator() {
    return {typeid(Component), 0, [](UIElement element, const TypeInfo* type, Arguments) -> BindingTarget {
                const Ptr<Object> component = type->create();
                (element.*attach)(dynamic_cast<Component&>(*component));
                return component.Get();
            }};
}

ReflectionMethod AnimationCreator() {
    return {typeid(ElementAnimation), 0,
            [](UIElement element, const TypeInfo*, Arguments) -> BindingTarget { return &element.CreateAnimation(); }};
}

template <class Component, auto destroy>
ReflectionMethod Remover() {
    return {{}, 1, [](UIElement element, const TypeInfo*, Arguments arguments) -> BindingTarget {
                BindingTarget component = arguments[0];
                (element.*destroy)(TargetAs<Component>(component));
                return {};
            }};
}

template <class Rule, auto change, auto prototype>
ReflectionMethod Changer() {
    return {typeid(Rule), 0, [](UIElement element, const TypeInfo* type, Arguments) -> BindingTarget {
                (element.*change)(*(type->*prototype));
                return {};
            }};
}

void DeclareElement(TypeTable& types) {
    using E = UIElement;
    TypeBuilder<E> type(types);
    type.Info().bindings['0'].kind = Binding::Kind::OBJECT;
    type.Info().bindings['0'].name = "element";

    type.Property('1', "debug_draw", ACCESSORS(DebugDraw, SetDebugDraw)).Order(50);
    type.Property('2', "active", ACCESSORS(Activity, SetActivity), "1").Order(2);
    type.Property('3', "visible", ACCESSORS(Visibility, SetVisibility), "1").Order(3);
    type.Property('4', "viewport", ACCESSORS(ViewportMode, SetViewportMode)).Order(4);
    type.Property('5', "layer_offset", ACCESSORS(LayerOffset, SetLayerOffset)).Order(5);
    type.Property('6', "interactable", ACCESSORS(Interactability, SetInteractability), "1").Order(6);
    type.Property('7', "consume_pointer", ACCESSORS(ConsumePointer, SetConsumePointer)).Order(7);
    type.Property('8', "layout_priority", ACCESSORS(LayoutPriority, SetLayoutPriority)).Order(9);
    type.Property('9', "preferred_atlas", ACCESSORS(PreferredTextureAtlasName, SetPreferredTextureAtlas)).Order(10);
    type.Property('O', "layer_origin", ACCESSORS(LayerOrigin, SetLayerOrigin)).Order(5);
    type.Property('c', "inherit_color", ACCESSORS(InheritColor, SetInheritColor), "MULTIPLY").Order(10);
    type.Property('d', "color", ACCESSORS(Color, SetColor), "1,1,1,1").Order(10);

    type.Part('H', "ruler_h", [](E& element) { return BindingTarget(&element.RulerH()); }).Order(1);
    type.Changeable(Changer<Ruler, &E::ChangeRulerH, &TypeInfo::ruler>(), typeid(Fill));
    type.Part('V', "ruler_v", [](E& element) { return BindingTarget(&element.RulerV()); }).Order(2);
    type.Changeable(Changer<Ruler, &E::ChangeRulerV, &TypeInfo::ruler>(), typeid(Fill));
    type.Part('L', "layout", [](E& element) { return BindingTarget(&element.Layout()); }).Order(3);
    type.Changeable(Changer<Layout, &E::ChangeLayout, &TypeInfo::layout>(), typeid(Layout));

    type.Collection('G', "graphics", ITEMS<&E::Graphics>, Creator<Graphics, &E::AttachGraphics>(),
                    Remover<Graphics, &E::DestroyGraphics>())
        .Order(4);
    type.Collection('M', "modifiers", ITEMS<&E::Modifiers>, Creator<Modifier, &E::AttachModifier>(),
                    Remover<Modifier, &E::DestroyModifier>())
        .Order(5);
    type.Collection('C', "controllers", ITEMS<&E::Controllers>, Creator<Controller, &E::AttachController>(),
                    Remover<Controller, &E::DestroyController>())
        .Order(6);
    type.Collection('A', "element_animations", ITEMS<&E::Animations>, AnimationCreator(),
                    Remover<ElementAnimation, &E::DestroyAnimation>())
        .Order(7);
}

void DeclareRulers(TypeTable& types) {
    TypeBuilder<Ruler>(types)
        .Property('1', "offset", ACCESSORS(Offset, SetOffset))
        .Property('2', "ignore_layout", ACCESSORS(LayoutIgnorance, SetLayoutIgnorance));
    TypeBuilder<Align, Ruler>(types)
        .Property('5', "pivot", ACCESSORS(Pivot, SetPivot), "0.5")
        .Property('6', "alignment", ACCESSORS(Alignment, SetAlignment), "0.5");
    TypeBuilder<ClampSize, Align>(types)
        .Property('8', "min_size", ACCESSORS(MinSize, SetMinSize))
        .Property('9', "max_size", ACCESSORS(MaxSize, SetMaxSize));

    TypeBuilder<Anchored, Ruler>(types, 'A', "anchored")
        .Property('5', "anchor_min", ACCESSORS(AnchorMin, SetAnchorMin))
        .Property('6', "anchor_max", ACCESSORS(AnchorMax, SetAnchorMax), "1")
        .Property('7', "margin_min", ACCESSORS(MarginMin, SetMarginMin))
        .Property('8', "margin_max", ACCESSORS(MarginMax, SetMarginMax));
    TypeBuilder<ContainerSize, ClampSize>(types, 'B', "container_size")
        .Property('a', "ratio", ACCESSORS(Ratio, SetRatio), "1");
    TypeBuilder<ContentSize, ClampSize>(types, 'C', "content_size")
        .Property('a', "ratio", ACCESSORS(Ratio, SetRatio), "1");
    TypeBuilder<AspectRatio, ClampSize>(types, 'E', "aspect_ratio")
        .Property('a', "ratio", ACCESSORS(Ratio, SetRatio), "1");
    TypeBuilder<Fill, Ruler>(types, 'F', "fill")
        .Property('6', "layout_weight", ACCESSORS(LayoutWeight, SetLayoutWeight), "1")
        .Property('8', "max_size", ACCESSORS(MaxSize, SetMaxSize));
    TypeBuilder<GraphicsSize, ClampSize>(types, 'J', "graphics_size");
    TypeBuilder<FixedSize, Align>(types, 'X', "fixed_size").Property('8', "size", ACCESSORS(Size, SetSize), "100");
}

void DeclareLayouts(TypeTable& types) {
    TypeBuilder<Layout>(types, 'L', "layout")
        .Property('0', "absolute_padding", ACCESSORS(AbsolutePadding, SetAbsolutePadding))
        .Property('1', "relative_padding", ACCESSORS(RelativePadding, SetRelativePadding));
    TypeBuilder<List, Layout>(types, 'I', "list")
        .Property('4', "axle", ACCESSORS(Axle, SetAxle))
        .Property('5', "alignment", ACCESSORS(Alignment, SetAlignment))
        .Property('6', "absolute_spacing", ACCESSORS(AbsoluteSpacing, SetAbsoluteSpacing))
        .Property('7', "relative_spacing", ACCESSORS(RelativeSpacing, SetRelativeSpacing))
        .Property('8', "reverse_order", ACCESSORS(ReverseOrder, SetReverseOrder))
        .Property('9', "ignore_priority", ACCESSORS(IgnorePriority, SetPriorityIgnorance));
    TypeBuilder<Grid, Layout>(types, 'D', "grid")
        .Property('4', "absolute_spacing", ACCESSORS(AbsoluteSpacing, SetAbsoluteSpacing))
        .Property('5', "relative_spacing", ACCESSORS(RelativeSpacing, SetRelativeSpacing))
        .Property('6', "primary_axle", ACCESSORS(PrimaryAxle, SetPrimaryAxle))
        .Property('7', "cell_aspect_ratio", ACCESSORS(CellAspectRatio, SetCellAspectRatio))
        .Property('8', "min_cell_size", ACCESSORS(MinCellSize, SetMinCellSize), "160,160")
        .Property('9', "max_cell_size", ACCESSORS(MaxCellSize, SetMaxCellSize), "200,200")
        .Property('a', "min_cell_count", ACCESSORS(MinCellCount, SetMinCellCount), "1,1")
        .Property('b', "max_cell_count", ACCESSORS(MaxCellCount, SetMaxCellCount))
        .Property('c', "horizontal_alignment", ACCESSORS(HorizontalAlignment, SetHorizontalAlignment))
        .Property('d', "vertical_alignment", ACCESSORS(VerticalAlignment, SetVerticalAlignment))
        .Property('e', "origin", ACCESSORS(Origin, SetOrigin))
        .Property('f', "overflow", ACCESSORS(Overflow, SetOverflow))
        .Property('g', "fit_elements", ACCESSORS(FitElements, SetFitElements))
        .Property('h', "reverse_order", ACCESSORS(ReverseOrder, SetReverseOrder))
        .Property('i', "ignore_priority", ACCESSORS(IgnorePriority, SetPriorityIgnorance));
    TypeBuilder<PixelScaler, Layout>(types, 'P', "pixel_scale")
        .Hidden()
        .Property('4', "pixel_scale", ACCESSORS(PixelScale, SetPixelScale));
    TypeBuilder<VirtualResolution, Layout>(types, 'R', "virtual_resolution")
        .Property('4', "virtual_resolution", ACCESSORS(Resolution, SetResolution), "1080,1920")
        .Property('5', "detect_orientation", ACCESSORS(DetectOrientation, SetDetectOrientation), "1");
}

}  // namespace

void DeclareElementTypes(TypeTable& types) {
    DeclareElement(types);
    DeclareRulers(types);
    DeclareLayouts(types);
}

}  // namespace Pravix
