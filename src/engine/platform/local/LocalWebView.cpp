#include "engine/platform/local/LocalWebView.h"

#include <regex.h>

#include "engine/files/Files.h"

namespace engine {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

// The pattern is compiled at each call, so a malformed one throws from `LoadUrl` and not from
// `SetHookPattern`. It follows POSIX extended syntax and may match anywhere in the text.
bool Finds(const std::string& pattern, const std::string& text) {
    regex_t expression;
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        throw std::invalid_argument("Not a regular expression: " + pattern);
    }
    const bool found = regexec(&expression, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&expression);
    return found;
}

}  // namespace

LocalWebView::LocalWebView(Dispatcher& dispatcher, WebViewOptions options, bool postsPageMessages)
    : StandIn(dispatcher), m_options(std::move(options)), m_postsPageMessages(postsPageMessages) {}

void LocalWebView::LoadUrl(const std::string& url) {
    Record("LoadUrl", {url});
    // Tested before the history changes, so a hooked address leaves the current page and the way
    // back as they were.
    if (!m_hookPattern.empty() && Finds(m_hookPattern, url)) return Notify(m_options.onHooked, url);
    // Loading the current address again adds no entry: after A, A, B, going back once shows A.
    if (url != CurrentUrl()) m_history.push_back(url);
    ShowCurrentPage();
}

void LocalWebView::Reload() {
    Record("Reload");
    if (!m_history.empty()) ShowCurrentPage();
}

void LocalWebView::GoBack() {
    Record("GoBack");
    if (!CanGoBack()) return;
    m_history.pop_back();
    ShowCurrentPage();
}

void LocalWebView::EvaluateScript(const std::string& script) {
    m_scripts.push_back(script);
}

void LocalWebView::SetHookPattern(const std::string& pattern) {
    Record("SetHookPattern", {pattern});
    m_hookPattern = pattern;
}

void LocalWebView::ShowCurrentPage() {
    const std::string url = CurrentUrl();
    Notify(m_options.onStarted, url);
    if (!url.starts_with(FILE_SCHEME)) return Notify(m_options.onLoaded, url);
    try {
        // Leaves out the scheme and the query: with the 7 characters of the scheme and a "?" at
        // 20, the path is 13 long. Reading comes before `onLoaded`, so a missing file gives
        // `onStarted` and then `onError`.
        const std::string page = ReadTextFile(url.substr(FILE_SCHEME.size(), url.find('?') - FILE_SCHEME.size()));
        Notify(m_options.onLoaded, url);
        Post(url);
        if (m_postsPageMessages) PostPageMessages(page);
    } catch (const IOError& error) {
        Notify(m_options.onError, error.what());
    }
}

void LocalWebView::PostPageMessages(std::string_view page) {
    constexpr std::string_view TAG = R"(<meta name="post" content=")";
    // Each round cuts the text behind the tag it found, so the search moves on and ends. The tag
    // must match to the letter, spacing and attribute order included.
    for (size_t at; (at = page.find(TAG)) != page.npos;) {
        page.remove_prefix(at + TAG.size());
        Post(std::string(page.substr(0, page.find('"'))));
    }
}

void LocalWebView::Notify(const WebViewOptions::Callback& callback, const std::string& text) {
    // An unset callback is skipped here, so callers need not test for one.
    if (callback) Later(Bind(this, [callback, text] { callback(text); }));
}

Ptr<WebView> LocalWebViews::Create(WebViewOptions options) {
    Record("Create");
    const auto view = New<LocalWebView>(m_dispatcher, std::move(options), postsPageMessages);
    m_latest = view;
    return view;
}

}  // namespace engine
