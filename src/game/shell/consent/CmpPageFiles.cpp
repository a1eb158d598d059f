/*
 * Copies the dialog's pages from the shipped assets into the player's folder and feeds them data
 * by rewriting their text. Each write deletes the earlier data files of its kind, stores the JSON
 * as a script under a new name and puts that name into the pages. CopyPages has to run before the
 * first write, because the writes patch its copies.
 */
#include "game/shell/consent/CmpPageFiles.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"

namespace Scrimlands {
namespace {

constexpr const char* PAGE_FILES[] = {
    "age-gate.html",        "banner.html",   "bindings.js",  "cmp.css",       "preference-center.html",
    "purpose-details.html", "sdk-list.html", "vendors.html", "cm-utility.js", "customIllustration.html"};

/// In units of 100 ns since the year 1.
int64_t TicksNow() {
    // One millisecond is 10,000 units of 100 ns, so names made in different milliseconds differ.
    constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    return (engine::Engine::Current().Time().UtcNow() - engine::MIN_DATE_TIME).count() * TICKS_PER_MILLISECOND;
}

}  // namespace

// JSON has these characters only inside strings, where the escape means the same character, so the
// script still reads the same value.
std::string ToScriptLiteral(const engine::Json& value) {
    return Replace(Replace(Replace(value.ToString(), "<", "\\u003c"), "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

CmpPageFiles::CmpPageFiles() : m_folder(engine::Engine::Current().Application().PersistentDataPath() / FOLDER) {}

void CmpPageFiles::CopyPages() const {
    const std::filesystem::path shipped = engine::Engine::Current().Application().StreamingAssetsPath() / FOLDER;
    for (const char* file : PAGE_FILES) engine::WriteFile(m_folder / file, engine::ReadFile(shipped / file));
}

// An empty page name gives the folder's address with a closing slash, which LoadWebView uses as
// the prefix of the dialog's own pages.
std::string CmpPageFiles::UrlOf(std::string_view page) const {
    return "file://" + (m_folder / page).string();
}

void CmpPageFiles::WriteBannerData(engine::Json data) const {
    AdoptLogo(data, "logoLocalPathForBanner");
    WriteData("BannerData", data, {"banner.html"});
}

void CmpPageFiles::WritePreferenceCenterData(engine::Json data) const {
    AdoptLogo(data, "logoLocalPathForPC");
    WriteData("PreferenceCenterData", data,
              {"preference-center.html", "purpose-details.html", "customIllustration.html", "sdk-list.html"});
}

void CmpPageFiles::WriteVendorListData(const engine::Json& data) const {
    WriteData("VendorListData", data.IsNull() ? engine::Json::Members() : data, {"vendors.html"});
}

// Turns a path such as "/a/b/logo.png" into "logo.png" and copies the image beside the pages. The
// name is shortened even if there is no file to copy.
void CmpPageFiles::AdoptLogo(engine::Json& data, std::string_view key) const {
    if (!data[key].IsString()) return;
    const std::filesystem::path source = data[key].AsString();
    data.Set(key, source.filename().string());
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(source, unreadable)) {
        engine::WriteFile(m_folder / source.filename(), engine::ReadFile(source));
    }
}

void CmpPageFiles::WriteData(std::string_view kind, const engine::Json& data,
                             std::initializer_list<const char*> pages) const {
    const std::string shippedName = fmt::format("{}.json", kind);
    std::string lastName = shippedName;
    for (const std::string& file : engine::ListFiles(m_folder)) {
        if (!file.starts_with(kind)) continue;
        std::error_code alreadyGone;
        std::filesystem::remove(m_folder / file, alreadyGone);
        lastName = file;
    }

    const std::string name = fmt::format("{}_{}.json", kind, TicksNow());
    engine::WriteTextFile(m_folder / name, "var jsonDataFromFile = " + ToScriptLiteral(data));
    for (const char* page : pages) {
        const std::string text = engine::ReadTextFile(m_folder / page);
        // A fresh copy from CopyPages has no "BannerData_" yet, so "BannerData.json" is replaced;
        // a patched page has the name of the file just deleted, kept in lastName.
        const bool patched = Contains(text, fmt::format("{}_", kind));
        engine::WriteTextFile(m_folder / page, Replace(text, patched ? lastName : shippedName, name));
    }
}

}  // namespace Scrimlands
