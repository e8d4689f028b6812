// SPDX-License-Identifier: GPL-3.0-or-later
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

// The one address of a mail link, or empty: after "mailto:" and percent-decoding, nothing but
// letters, digits and ".-_+" around a single "@", and nothing after it (no query, fragment,
// second address or header that could ask the mail program to attach a file).
QString mailAddress(const QUrl& url) {
    const QByteArray encoded = url.toEncoded();
    const int colon = encoded.indexOf(':');
    if (colon < 0) return {};
    const QByteArray address = QByteArray::fromPercentEncoding(encoded.mid(colon + 1));
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == '_' || c == '+' || c == '@';
    };
    const qsizetype at = address.indexOf('@');
    if (at <= 0 || at == address.size() - 1 || address.count('@') != 1 ||
        !std::all_of(address.begin(), address.end(), allowed))
        return {};
    return QString::fromLatin1(address);
}

} // namespace

HelpLink HelpLink::classify(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {OpenExternally, url.toString(QUrl::FullyEncoded)};
    if (scheme == QLatin1String("mailto")) {
        const QString address = mailAddress(url);
        if (address.isEmpty()) return {};
        return {OpenExternally, QStringLiteral("mailto:") + address};
    }
    if (!scheme.isEmpty() || url.hasQuery() || !url.authority().isEmpty()) return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return url.hasFragment() ? HelpLink{ScrollToAnchor, url.fragment(QUrl::FullyDecoded)}
                                 : HelpLink{};
    if (!isPlainFileName(path) || !path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return {};
    return {LoadSibling, path};
}
