#pragma once

namespace engine {
class RawAsset;
}

namespace Tolvex {

using StringMap = std::map<std::string, std::string>;

/// An asset that is only its `bytes`.
using BinaryAsset = engine::RawAsset;

/// A callback that changes the caller's value in place.
template <class T>
using ActionRef = std::function<void(T&)>;

}  // namespace Tolvex
