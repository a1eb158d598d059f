/*
 * Keeps one process-wide handler for errors caught at a frame boundary; while it is empty, reports
 * are printed to the standard error stream instead.
 */
#include "foundation/Errors.h"

namespace Kandrel {
namespace {

UnhandledErrorHandler g_handler;

}  // namespace

UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
    return std::exchange(g_handler, std::move(handler));
}

void ReportUnhandledError(std::string_view where, const std::exception& error) {
    if (g_handler) {
        g_handler(where, error);
    } else {
        fmt::print(stderr, "Unhandled error in {}: {}\n", where, error.what());
    }
}

}  // namespace Kandrel
