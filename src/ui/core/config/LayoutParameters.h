#pragma once

#include "foundation/math/Bounds.h"
#include "ui/core/config/AssemblyParam.h"
#include "ui/core/values/Gradient.h"

namespace Pravix {

struct BooleanParameter final : AssemblyParam<bool> {
    BooleanParameter() : AssemblyParam(false) {}
};

struct StringParameter final : AssemblyParam<std::string> {
    StringParameter() : AssemblyParam("") {}
};

struct NumberParameter final : AssemblyParam<float> {
    NumberParameter() : AssemblyParam(0) {}
};

struct ColorParameter final : AssemblyParam<Color> {
    ColorParameter() : AssemblyParam(Color::White) {}
};

struct LinearGradientParameter final : AssemblyParam<LinearGradient> {
    LinearGradientParameter() : AssemblyParam(LinearGradient::VerticalBlackWhite()) {}
};

struct Vector2Parameter final : AssemblyParam<Float2> {
    Vector2Parameter() : AssemblyParam(Float2(0, 0)) {}
};

struct BoundsParameter final : AssemblyParam<Bounds> {
    BoundsParameter() : AssemblyParam(Bounds()) {}
};

/// A reference to a parameter, as it is typed into an editor's field.
class ParameterInput {
public:
    /// Spaces are dropped. None when nothing else is left.
    static std::optional<ParameterInput> Parse(std::string text) {
        std::erase(text, ' ');
        return text.empty() ? std::nullopt : std::optional(ParameterInput(std::move(text)));
    }

    const std::string& ParameterPath() const { return m_parameterPath; }
    bool Relative() const { return m_parameterPath.starts_with('@'); }

private:
    explicit ParameterInput(std::string path) : m_parameterPath(std::move(path)) {}

    std::string m_parameterPath;
};

}  // namespace Pravix
