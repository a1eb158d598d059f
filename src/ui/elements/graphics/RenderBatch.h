#pragma once

namespace Pravix {

class IMaterial;
class IMesh;
class ITexture;
class Viewport;

/// One draw call's worth of a root's index buffer. Its pointers are good until the end of the build that made it.
struct RenderBatch {
    int indexBufferOffset = 0;
    int indexCount = 0;
    int subMeshIndex = 0;
    const Viewport* viewport = nullptr;
    IMesh* mesh = nullptr;
    IMaterial* material = nullptr;
    ITexture* texture = nullptr;  ///< May be null.
};

}  // namespace Pravix
