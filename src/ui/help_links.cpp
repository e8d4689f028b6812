/*
 * Sorts a link by its scheme into one to open externally, an anchor to scroll to or a sibling .rtf
 * file to load; the rest get a default HelpLink.
 */
#include "ui/help_links.h"

#include <algorithm>

namespace {

bool isPlainFileName(const QString& name) {
    const auto unsafe = [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
               c.unicode() < 0x20 || c.unicode() == 0x7F;
    };
    // Two dots are refused anywhere, so "a..b.rtf" fails as well as "..".
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), unsafe) &&
           !name.contains(QLatin1String(".."));
}

} // namespace

HelpLink HelpLink::classify(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {OpenExternally, url.toString(QUrl::FullyEncoded)};
    if (scheme == QLatin1String("mailto")) {
        const QString address = url.path(QUrl::FullyDecoded);
        // A query, also one written percent-encoded, could ask the mail program to attach a file.
        if (url.hasQuery() || address.contains(QLatin1Char('?')) ||
            address.contains(QLatin1Char('&')))
            return {};
        return {OpenExternally, url.toString(QUrl::FullyEncoded)};
    }
    if (!scheme.isEmpty() || url.hasQuery() || !url.authority().isEmpty()) return {};
    // Decoding comes before the name check, so "a%2Fb.rtf" is seen as "a/b.rtf" and refused for
    // its slash.
    const QString path = url.path(QUrl::FullyDecoded);
    // A bare "#top" has an empty path and yields the anchor "top".
    if (path.isEmpty())
        return url.hasFragment() ? HelpLink{ScrollToAnchor, url.fragment(QUrl::FullyDecoded)}
                                 : HelpLink{};
    if (!isPlainFileName(path) || !path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return {};
    return {LoadSibling, path};
}
