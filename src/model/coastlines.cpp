// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coastlines.h"

#include <QtEndian>

namespace {

// Reads check no bounds themselves, so has() must come first; the byte array is held by reference
// and must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data) {}
    bool has(qsizetype bytes) const { return data_.size() - pos_ >= bytes; }
    bool atEnd() const { return pos_ == data_.size(); }
    quint16 u16() { return qFromLittleEndian<quint16>(next(2)); }
    qint16 i16() { return qFromLittleEndian<qint16>(next(2)); }

private:
    const char* next(qsizetype bytes) {
        const char* p = data_.constData() + pos_;
        pos_ += bytes;
        return p;
    }
    const QByteArray& data_;
    qsizetype pos_ = 4; // after the magic
};

} // namespace

std::vector<CoastRing> parseCoastlines(const QByteArray& data) {
    if (!data.startsWith("VCL1")) return {};
    Reader in(data);
    if (!in.has(2)) return {};
    std::vector<CoastRing> rings(in.u16());
    for (CoastRing& ring : rings) {
        if (!in.has(2)) return {};
        const quint16 n = in.u16();
        // Two 16-bit values a point: 3 points need 12 bytes. This one check covers the unchecked
        // reads in the loop below.
        if (!in.has(qsizetype(n) * 4)) return {};
        ring.reserve(n);
        for (quint16 k = 0; k < n; ++k) {
            // Hundredths of a degree, longitude first: 12345 becomes 123.45. Declarators are
            // evaluated left to right, which fixes the read order.
            const double lon = in.i16() / 100.0, lat = in.i16() / 100.0;
            if (lon < -180 || lon > 180 || lat < -90 || lat > 90) return {};
            ring.push_back({lon, lat});
        }
    }
    // Leftover bytes refuse everything, with the same empty result as zero rings.
    if (!in.atEnd()) return {};
    return rings;
}
