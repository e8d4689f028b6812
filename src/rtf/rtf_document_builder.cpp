// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_document_builder.h"

#include "model/text_excerpt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace rtf {
namespace {

constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch
const QColor kLinkColour(0x00, 0x00, 0xEE);

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Room kept for what ends a paragraph (its mark's line, the space before and after it).
constexpr double kParagraphReserve = 8192.0;

// Line spacing of a paragraph: a line of natural height h is at most h * multiple + extra high.
struct LineSpacing {
    double multiple = 1.0;
    double extra = 0.0;
    explicit LineSpacing(const ParaProps& para) {
        if (para.lineTwips == 0) return;
        if (para.lineMultiple)
            multiple = std::max(1.0, std::abs(para.lineTwips) / 240.0);
        else
            extra = std::abs(para.lineTwips) / kTwipsPerPixel;
    }
    double line(double natural) const { return natural * multiple + extra; }
};

double spaceAround(const ParaProps& para) {
    return (para.beforeTwips + para.afterTwips) / kTwipsPerPixel;
}

// Where a line may break: the layout then keeps words apart.
bool isBreakOpportunity(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x2028 || c == 0x200B;
}

bool isCombiningMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString cutNotice() {
    return QStringLiteral("[This document is too large to be shown in full: it ends here.]");
}

DocumentBuilder::DocumentBuilder(QTextDocument& document, const DocumentTables& tables,
                                 LayoutBudget& budget)
    : document_(document), tables_(tables), cursor_(&document), budget_(budget) {
    cursor_.beginEditBlock();
}

DocumentBuilder::~DocumentBuilder() = default;

QTextCharFormat DocumentBuilder::charFormat(const CharProps& props) {
    if (haveCached_ && props == cachedProps_) return cachedFormat_;
    QTextCharFormat format;
    const FontEntry* font = tables_.font(props.font);
    // Symbol-font text has been turned into ordinary Unicode, which the symbol font itself may
    // not cover; it is shown in the default font.
    if (font && !font->family.isEmpty() && font->symbols != FontEntry::SymbolFont)
        format.setFontFamilies({font->family});
    format.setFontPointSize(props.halfPoints / 2.0);
    if (props.bold) format.setFontWeight(QFont::Bold);
    if (props.italic) format.setFontItalic(true);
    if (props.underline) format.setFontUnderline(true);
    if (props.strike) format.setFontStrikeOut(true);
    if (props.script == CharProps::Superscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (props.script == CharProps::Subscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (props.caps == CharProps::AllCaps)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (props.caps == CharProps::SmallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    const QColor foreground = tables_.colour(props.foreground);
    if (foreground.isValid()) format.setForeground(foreground);
    QColor background = tables_.colour(props.highlight);
    if (!background.isValid()) background = tables_.colour(props.background);
    if (background.isValid()) format.setBackground(background);
    if (props.link >= 0 && props.link < tables_.links.size()) {
        const QString& href = tables_.links[props.link];
        format.setAnchor(true);
        format.setAnchorHref(href);
        // Qt shows a tool tip that looks like markup as rich text: the target is shown as the
        // words it is, never as pictures or links of its own; a long one by its start.
        format.setToolTip(Qt::convertFromPlainText(textExcerpt(href, limits::kLinkToolTipChars)));
        if (!foreground.isValid()) {
            // A link the document did not colour still has to look like one.
            format.setForeground(kLinkColour);
            format.setFontUnderline(true);
        }
    }
    cachedProps_ = props;
    cachedFormat_ = format;
    haveCached_ = true;
    return format;
}

QTextBlockFormat DocumentBuilder::blockFormat(const ParaProps& para) {
    QTextBlockFormat format;
    switch (para.align) {
    case ParaProps::AlignLeft:
        format.setAlignment(Qt::AlignLeft);
        break;
    case ParaProps::AlignRight:
        format.setAlignment(Qt::AlignRight);
        break;
    case ParaProps::AlignCentre:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case ParaProps::AlignJustify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    // On paper an indent may reach into the page margin; the pane has no margin to reach into,
    // so no line starts left of the pane's own edge.
    const int left = std::max(para.leftTwips, 0);
    // With left at least 0, the sum left + firstLine never falls below 0. A left indent of 360
    // with a first line of -720 is cut to -360, which starts the line at the edge.
    const int firstLine = std::max(para.firstLineTwips, -left);
    format.setLeftMargin(left / kTwipsPerPixel);
    format.setRightMargin(std::max(para.rightTwips, 0) / kTwipsPerPixel);
    format.setTextIndent(firstLine / kTwipsPerPixel);
    format.setTopMargin(para.beforeTwips / kTwipsPerPixel);
    format.setBottomMargin(para.afterTwips / kTwipsPerPixel);
    // Zero leaves Qt's own line height. As a multiple the sign is ignored and 360 gives 150
    // percent; otherwise 240 means at least 16 pixels and -240 exactly 16.
    if (para.lineTwips != 0) {
        if (para.lineMultiple) // 240ths of a single line
            format.setLineHeight(std::abs(para.lineTwips) * 100.0 / 240.0,
                                 QTextBlockFormat::ProportionalHeight);
        else if (para.lineTwips > 0)
            format.setLineHeight(para.lineTwips / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            format.setLineHeight(-para.lineTwips / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    // RTF measures tab stops from the left margin; Qt from where the line starts, which for the
    // first line is the left indent plus the first-line indent. A hanging indent is itself a
    // tab stop, the one a list's bullet and tab jump to.
    const int lineStart = left + firstLine;
    QList<QTextOption::Tab> tabs;
    for (int i = 0; i < para.tabCount; ++i) {
        const TabStop& stop = para.tabs[i];
        // Such a stop would get a zero or negative position once lineStart is subtracted. With a
        // left indent of 720 and a first line of -360, lineStart is 360: a stop at 360 is dropped
        // and one at 1440 lands at 1080 twips, or 72 pixels.
        if (stop.twips <= lineStart) continue;
        QTextOption::TabType type = QTextOption::LeftTab;
        QChar delimiter;
        if (stop.kind == TabStop::Right) {
            type = QTextOption::RightTab;
        } else if (stop.kind == TabStop::Centre) {
            type = QTextOption::CenterTab;
        } else if (stop.kind == TabStop::Decimal) {
            type = QTextOption::DelimiterTab;
            delimiter = QLatin1Char('.');
        }
        tabs.append(QTextOption::Tab((stop.twips - lineStart) / kTwipsPerPixel, type, delimiter));
    }
    // In that same example this adds a stop at 24 pixels, exactly where the left indent lies as
    // seen from the start of the first line.
    if (firstLine < 0)
        tabs.append(QTextOption::Tab(-firstLine / kTwipsPerPixel, QTextOption::LeftTab));
    if (!tabs.isEmpty()) {
        // The hanging-indent stop is appended last though it can lie before the others, so the
        // list is put in order before Qt gets it.
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        format.setTabPositions(tabs);
    }
    return format;
}

double DocumentBuilder::naturalHeight(const CharProps& props) {
    const FontEntry* entry = tables_.font(props.font);
    const QString family = entry ? entry->family : QString();
    auto ratio = lineRatios_.find(family);
    if (ratio == lineRatios_.end()) {
        QFont font = document_.defaultFont();
        if (!family.isEmpty()) font.setFamilies({family});
        font.setPixelSize(100);
        ratio = lineRatios_.insert(family, QFontMetricsF(font).lineSpacing() / 100.0);
    }
    // The font's own line at the largest text scale, with a quarter to spare for a raised or
    // lowered script and a taller fallback font.
    const double pixels = props.halfPoints / 2.0 * 96.0 / 72.0;
    return pixels * ratio.value() * 1.25 * limits::kMaxTextScale;
}

bool DocumentBuilder::admitRun(const CharProps& props) {
    if (paraRuns_ >= limits::kMaxRunsPerParagraph) {
        budget_.exceed(Limit::RunsInParagraph);
        return false;
    }
    if (budget_.runs >= limits::kMaxRuns) {
        budget_.exceed(Limit::Runs);
        return false;
    }
    const FontEntry* font = tables_.font(props.font);
    const QString face = QStringLiteral("%1/%2/%3%4")
                             .arg(font ? font->family : QString())
                             .arg(props.halfPoints)
                             .arg(props.bold ? 'b' : '-')
                             .arg(props.italic ? 'i' : '-');
    if (!budget_.fonts.contains(face)) {
        if (budget_.fonts.size() >= limits::kMaxFontsInUse) {
            budget_.exceed(Limit::Fonts);
            return false;
        }
        budget_.fonts.insert(face);
    }
    for (int colour : {props.foreground, props.background, props.highlight}) {
        if (!tables_.colour(colour).isValid() || budget_.colours.contains(colour)) continue;
        if (budget_.colours.size() >= limits::kMaxColoursInUse) {
            budget_.exceed(Limit::Colours);
            return false;
        }
        budget_.colours.insert(colour);
    }
    ++paraRuns_;
    ++budget_.runs;
    return true;
}

bool DocumentBuilder::admitItem(double natural, const ParaProps& para) {
    const double line = LineSpacing(para).line(natural);
    if (budget_.height + paraEstimate_ + line + kParagraphReserve > limits::kMaxHeightPixels) {
        budget_.exceed(Limit::Height);
        return false;
    }
    paraNatural_ += natural;
    paraEstimate_ += line;
    ++paraItems_;
    return true;
}

QTextBlockFormat DocumentBuilder::closeParagraph(const ParaProps& para, const CharProps& mark) {
    const LineSpacing spacing(para);
    const double natural = naturalHeight(mark);
    const double height = paraNatural_ * spacing.multiple + paraItems_ * spacing.extra +
                          spacing.line(natural) + spaceAround(para);
    QTextBlockFormat format = blockFormat(para);
    if (budget_.height + height <= limits::kMaxHeightPixels) {
        budget_.height += height;
    } else {
        // The paragraph's own spacing, known only at its end, would take it over the limit;
        // without it the paragraph is no taller than counted while it was written.
        ParaProps plain = para;
        plain.lineTwips = 0;
        plain.beforeTwips = plain.afterTwips = 0;
        format = blockFormat(plain);
        budget_.height += paraNatural_ + natural;
        budget_.exceed(Limit::Height);
    }
    paraNatural_ = paraEstimate_ = 0;
    paraItems_ = paraRuns_ = paraTabs_ = 0;
    wordLength_ = 0;
    return format;
}

// Writes with runProps_, the look the run was started with, because the caller may already hold
// the props of the next run.
void DocumentBuilder::flushRun() {
    if (run_.isEmpty()) return;
    cursor_.insertText(run_, charFormat(runProps_));
    run_.clear();
}

void DocumentBuilder::countWord(char32_t c) {
    if (isBreakOpportunity(c)) {
        wordLength_ = 0;
    } else if (++wordLength_ > limits::kMaxWordLength) {
        run_ += QChar(0x200B);
        wordLength_ = 1;
    }
}

bool DocumentBuilder::admitChar(char32_t c) {
    if (c == U'\t') {
        if (paraTabs_ >= limits::kMaxTabsPerParagraph || budget_.tabs >= limits::kMaxTabs) {
            budget_.exceed(Limit::Tabs);
            return false;
        }
        ++paraTabs_;
        ++budget_.tabs;
    } else if (isCombiningMark(c)) {
        if (budget_.marks >= limits::kMaxCombiningMarks) {
            budget_.exceed(Limit::CombiningMarks);
            return false;
        }
        ++budget_.marks;
    }
    return true;
}

void DocumentBuilder::appendChar(QChar c) {
    countWord(c.unicode());
    run_ += c;
}

void DocumentBuilder::appendChar(QChar high, QChar low) {
    countWord(QChar::surrogateToUcs4(high, low));
    run_ += high;
    run_ += low;
}

void DocumentBuilder::dropPendingSurrogate() {
    if (pendingHigh_ == 0) return;
    pendingHigh_ = 0;
    appendChar(QChar(QChar::ReplacementCharacter));
}

void DocumentBuilder::appendUnit(char16_t unit, const CharProps& props, const ParaProps& para) {
    if (props.hidden || budget_.full()) return;
    if (!run_.isEmpty() && !(props == runProps_)) flushRun();
    if (run_.isEmpty()) {
        if (pendingHigh_ == 0 && !admitRun(props)) return;
        runProps_ = props;
    }
    // A pending high surrogate was counted with its partner or becomes U+FFFD, one item either
    // way.
    if (isLowSurrogate(unit) && pendingHigh_ != 0) {
        if (!admitChar(QChar::surrogateToUcs4(pendingHigh_, unit))) return;
    } else if (!isHighSurrogate(unit) && !admitChar(unit)) {
        return;
    }
    if (!isLowSurrogate(unit) || pendingHigh_ == 0) {
        if (!admitItem(naturalHeight(props), para)) return;
    }
    if (isHighSurrogate(unit)) {
        dropPendingSurrogate();
        pendingHigh_ = unit;
        return;
    }
    if (isLowSurrogate(unit)) {
        if (pendingHigh_ != 0) {
            appendChar(QChar(pendingHigh_), QChar(unit));
            pendingHigh_ = 0;
        } else {
            appendChar(QChar(QChar::ReplacementCharacter));
        }
        return;
    }
    dropPendingSurrogate();
    appendChar(QChar(unit));
}

void DocumentBuilder::endParagraph(const ParaProps& para, const CharProps& props) {
    if (budget_.full()) return;
    if (budget_.paragraphs >= limits::kMaxParagraphs) {
        budget_.exceed(Limit::Paragraphs);
        return;
    }
    ++budget_.paragraphs;
    dropPendingSurrogate();
    flushRun();
    cursor_.setBlockFormat(closeParagraph(para, props));
    // The paragraph mark's own look sets the height of an empty line.
    cursor_.setBlockCharFormat(charFormat(props));
    cursor_.insertBlock();
}

void DocumentBuilder::insertImage(const QImage& image, QSizeF displaySize, const CharProps& props,
                                  const ParaProps& para) {
    if (props.hidden || budget_.full()) return;
    dropPendingSurrogate();
    flushRun();
    if (!admitRun(props) || !admitItem(displaySize.height() + naturalHeight(props), para)) return;
    wordLength_ = 0;
    const QString name = QStringLiteral("rtf-image:%1").arg(++imageCount_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.merge(charFormat(props));
    format.setName(name);
    format.setWidth(displaySize.width());
    format.setHeight(displaySize.height());
    cursor_.insertImage(format);
}

// The cursor alone is not enough: it still stands at the block start while characters wait in run_
// or pendingHigh_.
bool DocumentBuilder::atParagraphStart() const {
    return run_.isEmpty() && pendingHigh_ == 0 && cursor_.atBlockStart();
}

void DocumentBuilder::finish(const ParaProps& para, QTextDocument* notes) {
    dropPendingSurrogate();
    flushRun();
    cursor_.setBlockFormat(closeParagraph(para, runProps_));
    if (notes && !notes->isEmpty()) {
        if (!cursor_.block().text().isEmpty()) cursor_.insertBlock();
        QTextBlockFormat rule;
        rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 30));
        cursor_.setBlockFormat(rule);
        cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCursor all(notes);
        all.movePosition(QTextCursor::End);
        if (all.block().text().isEmpty() && all.block() != notes->firstBlock())
            all.movePosition(QTextCursor::PreviousCharacter); // the last note's paragraph mark
        all.setPosition(0, QTextCursor::KeepAnchor);
        cursor_.insertFragment(QTextDocumentFragment(all));
    }
    cursor_.endEditBlock();
    QTextOption option = document_.defaultTextOption();
    option.setTabStopDistance(tables_.defaultTabTwips / kTwipsPerPixel);
    document_.setDefaultTextOption(option);
}

void DocumentBuilder::appendNotice(const QString& text) {
    QTextCursor cursor(&document_);
    cursor.movePosition(QTextCursor::End);
    if (!cursor.block().text().isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextBlockFormat format;
    format.setTopMargin(12);
    cursor.setBlockFormat(format);
    QTextCharFormat look;
    look.setFontItalic(true);
    look.setFontWeight(QFont::Bold);
    cursor.insertText(text, look);
}

} // namespace rtf
