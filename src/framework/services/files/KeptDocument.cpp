#include "framework/services/files/KeptDocument.h"

namespace Tolvex {

FileOperationResult KeptDocument::Save(std::string_view text) const {
    if (FileOperationResult result = Write(m_name, text); result.HasErrors()) return result;
    return Write(CopyName(), text);
}

FileOperationResult KeptDocument::Write(const std::string& file, std::string_view text) const {
    return m_files.SaveText(text, m_folder, file, true);
}

}  // namespace Tolvex
