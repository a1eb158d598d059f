#pragma once

namespace Tolvex {
class ILoginResponse;
}

namespace Scrimlands {

struct TXLoginResponse;

/// The game's own login answer; anything else is refused with "Invalid login data".
const TXLoginResponse& RequireTXLogin(const Tolvex::ILoginResponse& loginResponse);

}  // namespace Scrimlands
