#pragma once

namespace Scrimlands {

/// Where the question about app tracking would be asked. No platform of this build asks it, so it does nothing.
class ATTManager : public Object {};

}  // namespace Scrimlands
