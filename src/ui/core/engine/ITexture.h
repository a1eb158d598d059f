#pragma once

#include "foundation/math/Color.h"
#include "foundation/math/Int2.h"
#include "ui/core/runtime/Integration.h"
#include "ui/core/values/IntRect.h"

namespace engine {
class Texture;
}

namespace Pravix {

class IMaterial;

/// An image on the graphics device. Its rows run from the bottom up.
class ITexture : public Object {
public:
    /// Null once the texture has been unloaded.
    virtual engine::Texture* EngineObject() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual TextureFilterMode GetFilterMode() const = 0;
    virtual void SetFilterMode(TextureFilterMode mode) = 0;

    /// Replaces all pixels and uploads them.
    virtual void Write(ByteSpan pixels) = 0;
    /// The pixels, to be changed in place before `ApplyData`. Empty when the program cannot reach them.
    virtual std::span<uint8_t> GetWriteBuffer() = 0;
    virtual void ApplyData() = 0;

    virtual void Unload() = 0;
    virtual void Release() = 0;
};

/// A texture that is drawn into, and whose content the device may lose.
class IRenderTexture : public ITexture {
public:
    virtual bool IsAlive() const = 0;
    /// Makes a lost texture again, empty. Answers how often that has happened, so a change means lost content.
    virtual int Recover() = 0;

    /// A copy of the content as it is now.
    virtual Ptr<ITexture> ToTexture(bool compress) = 0;

    virtual void Fill(Color color) = 0;
    virtual void Fill(Color color, Int2 size, Int2 position) = 0;

    /// Copies a rectangle with `padding` pixels around it. A negative `rotateSource` stores it a quarter turn
    /// counter-clockwise, and a positive one turns it back.
    virtual void Draw(ITexture* source, IntRect sourceRect, IntRect destinationRect, int padding, int rotateSource) = 0;
    /// Draws a material so that its texture coordinates 0..1 cover the rectangle, and go on into the padding.
    virtual void Draw(IMaterial* material, IntRect destinationRect, int padding, int rotateSource) = 0;
};

}  // namespace Pravix
