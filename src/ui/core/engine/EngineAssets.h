#pragma once

// The UI's kinds of file, in the form that the engine's asset sources load.

#include "engine/assets/AssetSource.h"

namespace Pravix {

/// An asset that is the text of one document.
class ITextAsset : public Object {
public:
    explicit ITextAsset(const engine::AssetFile& file) : m_data(AsText(file.bytes)) {}

    const std::string& Data() const { return m_data; }

private:
    std::string m_data;
};

/// A layout document.
class UIAssemblyAsset : public ITextAsset {
public:
    using ITextAsset::ITextAsset;

    static constexpr std::string_view EXTENSION = ".uia";
    static Ptr<UIAssemblyAsset> Decode(const engine::AssetFile& file) { return New<UIAssemblyAsset>(file); }
};

/// A sheet of text styles.
class TextStyleAsset : public ITextAsset {
public:
    using ITextAsset::ITextAsset;

    static constexpr std::string_view EXTENSION = ".tsp";
    static Ptr<TextStyleAsset> Decode(const engine::AssetFile& file) { return New<TextStyleAsset>(file); }
};

/// A TrueType or OpenType file.
class TypefaceAsset : public Object {
public:
    explicit TypefaceAsset(const engine::AssetFile& file) : m_name(file.name), m_data(file.bytes) {}

    static constexpr std::string_view EXTENSION = ".ttf";
    static Ptr<TypefaceAsset> Decode(const engine::AssetFile& file) { return New<TypefaceAsset>(file); }

    const std::string& Name() const { return m_name; }
    const Bytes& Data() const { return m_data; }

private:
    std::string m_name;
    Bytes m_data;
};

}  // namespace Pravix
