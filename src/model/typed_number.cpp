// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/typed_number.h"

#include "model/number_text.h"
#include "model/text_excerpt.h"

#include <QRegularExpression>

#include <cmath>

// Reads a typed number and explains a rejected one. The text is normalised and matched against a
// strict pattern before conversion; readTypedNumber then checks the range and fills in the
// expected and problem texts, which typedProblemText joins into one sentence. The output value is
// written only on success.
bool parseTypedNumber(const QString& text, double* value) {
    QString t = text.trimmed();
    // "1,5" becomes 1.5, but "1,234.5" keeps its comma and fails the pattern.
    if (!t.contains(u'.')) t.replace(u',', u'.');
    static const QRegularExpression number(
        QStringLiteral("^[+-]?\\s*([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!number.match(t).hasMatch()) return false;
    bool ok = false;
    // The pattern lets blanks follow the sign, so "- 5" must lose its space before conversion.
    const double v = t.remove(u' ').toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

namespace {

QString quoted(const QString& text) {
    return QStringLiteral("\u201c") + textExcerpt(text) + QStringLiteral("\u201d");
}

QString withUnit(const QString& number, const char* unit) {
    // The first character is read directly, so unit must not be null.
    return *unit ? number + u' ' + QLatin1String(unit) : number;
}

} // namespace

TypedReading readTypedNumber(const QString& text, const ValueRange& range) {
    TypedReading r;
    const QString top = range.maxOpen ? QStringLiteral("below ") : QStringLiteral("to ");
    r.expected = QStringLiteral("a number from ") + plainText(range.min) + u' ' + top +
                 withUnit(plainText(range.max), range.unit);
    double v = 0;
    if (!parseTypedNumber(text, &v)) {
        r.problem = text.trimmed().isEmpty() ? QStringLiteral("the box is empty")
                                             : quoted(text) + QStringLiteral(" is not a number");
        return r;
    }
    // Kept even when out of range, so the caller can still see what was read.
    r.value = v;
    // The value read, to 12 significant digits: 1e308 reads "1e+308", not 309 digits.
    const QString read = withUnit(QString::number(v, 'g', 12), range.unit);
    if (v < range.min)
        r.problem = read + QStringLiteral(" is below ") + plainText(range.min);
    else if (range.maxOpen ? !(v < range.max) : v > range.max)
        r.problem =
            read +
            (range.maxOpen ? QStringLiteral(" is not below ") : QStringLiteral(" is above ")) +
            plainText(range.max);
    // Validity follows from the problem text, so each range failure above has to set one.
    r.valid = r.problem.isEmpty();
    return r;
}

QString typedProblemText(const TypedReading& reading) {
    if (reading.valid) return QString();
    return QStringLiteral("Expected ") + reading.expected + QStringLiteral("; ") + reading.problem +
           u'.';
}
