// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_keywords.h"

#include <algorithm>
#include <array>

namespace rtf {
namespace {

// One row of the lookup table. The word views point at string literals, so they stay valid for the
// whole run.
struct Entry {
    QByteArrayView word;
    Kw keyword;
};

constexpr Entry kUnsorted[] = {
#define RTF_KEYWORD_ENTRY(id, word) {word, Kw::id},
    RTF_KEYWORDS(RTF_KEYWORD_ENTRY)
#undef RTF_KEYWORD_ENTRY
};

constexpr std::size_t kCount = sizeof(kUnsorted) / sizeof(kUnsorted[0]);

// Sorted once, on the first call, so the rows of RTF_KEYWORDS may stand in any order. The sort and
// the binary search in lookupKeyword must use the same comparison.
const std::array<Entry, kCount>& sortedEntries() {
    static const std::array<Entry, kCount> sorted = [] {
        std::array<Entry, kCount> entries;
        std::copy(std::begin(kUnsorted), std::end(kUnsorted), entries.begin());
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.word.compare(b.word) < 0; });
        return entries;
    }();
    return sorted;
}

} // namespace

Kw lookupKeyword(QByteArrayView name) {
    // Words are case-sensitive in RTF; 32 letters is the longest the format allows.
    if (name.isEmpty() || name.size() > 32) return Kw::Unknown;
    const auto& entries = sortedEntries();
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), name,
        [](const Entry& entry, QByteArrayView word) { return entry.word.compare(word) < 0; });
    // lower_bound gives the first entry not less than the name, so equality must still be checked:
    // "pa" lands on "page" and yields Unknown.
    return found != entries.end() && found->word == name ? found->keyword : Kw::Unknown;
}

} // namespace rtf
