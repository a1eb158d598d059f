#pragma once

namespace Scrimlands {

/// The same in every attempt of one request, and different in the next request. Optional.
inline constexpr char REQUEST_ID_HEADER[] = "REQUEST_ID";

}  // namespace Scrimlands
