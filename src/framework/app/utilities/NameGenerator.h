#pragma once

namespace Tolvex::NameGenerator {

/// A player name to suggest: a random adjective and a random noun, as in "ChillRider".
std::string Generate();

}  // namespace Tolvex::NameGenerator
