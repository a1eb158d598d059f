#include "ui/elements/layout/Scalers.h"

#include "ui/elements/tree/UIRect.h"

namespace Pravix {

namespace {

// A scale of 0 shows nothing, and gives the children no room where dividing by it would give them infinite room.
float ToLocal(float length, float scaleToScreen) {
    return scaleToScreen == 0 ? 0 : length / scaleToScreen;
}

}  // namespace

float Scaler::ContentSize(Axle, float, float) {
    throw NotSupportedError("An element whose layout is a scaler cannot take its size from its content.");
}

void Scaler::EvaluatePosition(Axle axle, UIRect& child) {
    child.EvaluatePosition(axle, ToLocal(Node().InnerMin(axle), ScaleToScreen()), LocalSize(axle));
}

PixelScaler::PixelScaler(float pixelScale) {
    SetPixelScale(pixelScale);
}

std::unique_ptr<Layout> PixelScaler::Clone() const {
    return std::make_unique<PixelScaler>(*this);
}

float PixelScaler::LocalSize(Axle axle) const {
    return ToLocal(Node().InnerSize(axle), PixelScale());
}

VirtualResolution::VirtualResolution() = default;

VirtualResolution::VirtualResolution(float width, float height) {
    SetResolution(width, height);
}

std::unique_ptr<Layout> VirtualResolution::Clone() const {
    return std::make_unique<VirtualResolution>(*this);
}

VirtualResolution::Fit VirtualResolution::FitElement() const {
    const Float2 inner(Node().InnerWidth(), Node().InnerHeight());
    Float2 size = Resolution();
    // Sides of no length have no aspect: the fit stays a number where dividing by them would make none.
    if (size.x <= 0 || size.y <= 0) return {1, inner};
    if (inner.x <= 0 || inner.y <= 0) return {0, size};

    const bool isTurned = (inner.x < inner.y && size.x > size.y) || (inner.x > inner.y && size.x < size.y);
    if (DetectOrientation() && isTurned) size.Flip();

    const float aspect = inner.x / inner.y;
    const float virtualAspect = size.x / size.y;
    if (aspect > virtualAspect) return {inner.y / size.y, {aspect * size.y, size.y}};
    return {inner.x / size.x, {size.x, aspect < virtualAspect ? size.x / aspect : size.y}};
}

float VirtualResolution::LocalSize(Axle axle) const {
    const Fit fit = FitElement();
    return Along(axle, fit.size);
}

}  // namespace Pravix
