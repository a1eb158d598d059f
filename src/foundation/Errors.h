#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace Kandrel {

// A bad argument raises std::invalid_argument; a bad index, range or key raises std::out_of_range.

/// A call that the object's state does not allow.
struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

/// A case that the code deliberately does not handle.
struct NotSupportedError : std::logic_error {
    using logic_error::logic_error;
};

/// Input from outside that is corrupt, cut short or of an unsupported kind. Whoever lets the input in catches it.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file or device that could not be read or written.
struct IOError : std::runtime_error {
    using runtime_error::runtime_error;
};

using UnhandledErrorHandler = std::function<void(std::string_view where, const std::exception& error)>;

/// Installs the receiver of errors that reach a frame boundary and returns the previous one. Without one, they are
/// written to the standard error stream.
UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler);

void ReportUnhandledError(std::string_view where, const std::exception& error);

/// A boundary of the frame: runs `work`, and reports what it throws so that the game goes on. False if it threw.
template <class Work>
bool RunGuarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportUnhandledError(where, error);
        return false;
    }
}

}  // namespace Kandrel
