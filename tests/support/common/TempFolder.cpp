/*
 * Makes a uniquely named folder under the system's temporary directory, with `mkdtemp` filling in
 * the pattern in place, and deletes it without throwing.
 */
#include "support/common/TempFolder.h"

#include <cstdlib>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scrimlands-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Kandrel::IOError("Cannot create a folder like " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Testing
