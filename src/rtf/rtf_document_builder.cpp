/*
 * Collects characters into a run and writes the run to the document only when the look changes or
 * when a paragraph end, a picture or the finish needs it in place. Text therefore waits in two
 * spots, the run and one unpaired high surrogate, and each operation that moves the cursor past
 * them first empties the surrogate into the run and then the run into the document. Paragraph
 * layout is applied when a paragraph ends, to the block the cursor is in. The constructor opens an
 * edit block that finish closes, so one finish call comes last.
 */
#include "rtf/rtf_document_builder.h"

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

} // namespace

// Keeps references to both arguments, so the document and the tables have to outlive the builder.
DocumentBuilder::DocumentBuilder(QTextDocument& document, const DocumentTables& tables)
    : document_(document), tables_(tables), cursor_(&document) {
    // Until the matching endEditBlock in finish, Qt treats all insertions as one undo step and
    // holds back layout work.
    cursor_.beginEditBlock();
}

DocumentBuilder::~DocumentBuilder() = default;

// Neighbouring runs often ask for the same look, so the last result is kept. The key is the props
// alone: a table entry changed afterwards does not show until a different look has been asked for.
QTextCharFormat DocumentBuilder::charFormat(const CharProps& props) {
    // Without haveCached_ a first call with default props would equal the default cachedProps_ and
    // get an empty format, with no font or size.
    if (haveCached_ && props == cachedProps_) return cachedFormat_;
    QTextCharFormat format;
    const FontEntry* font = tables_.font(props.font);
    // Symbol-font text has been turned into ordinary Unicode, which the symbol font itself may
    // not cover; it is shown in the default font.
    if (font && !font->family.isEmpty() && font->symbols != FontEntry::SymbolFont)
        format.setFontFamilies({font->family});
    // RTF counts in half points: 25 gives 12.5 pt.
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
    // Index 0 and indexes outside the colour table give an invalid colour, so a highlight of 0
    // lets the background through.
    if (!background.isValid()) background = tables_.colour(props.background);
    if (background.isValid()) format.setBackground(background);
    if (props.link >= 0 && props.link < tables_.links.size()) {
        const QString& href = tables_.links[props.link];
        format.setAnchor(true);
        format.setAnchorHref(href);
        format.setToolTip(href);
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

// Writes with runProps_, the look the run was started with, because the caller may already hold
// the props of the next run.
void DocumentBuilder::flushRun() {
    if (run_.isEmpty()) return;
    cursor_.insertText(run_, charFormat(runProps_));
    run_.clear();
}

// The replacement goes into run_, not the document, so a caller that needs it written has to call
// flushRun afterwards.
void DocumentBuilder::dropPendingSurrogate() {
    if (pendingHigh_ == 0) return;
    pendingHigh_ = 0;
    run_ += QChar(QChar::ReplacementCharacter);
}

// Hidden units return before any state is touched, so they neither end a run nor separate two
// surrogate halves. U+1F600 arrives as D83D, which is held back, and then DE00, which puts both
// into the run together.
void DocumentBuilder::appendUnit(char16_t unit, const CharProps& props) {
    if (props.hidden) return;
    // This comes before the next test so that a run emptied here takes the new look. A waiting
    // high surrogate is not in run_, so a pair split over two looks takes the look of its second
    // half.
    if (!run_.isEmpty() && !(props == runProps_)) flushRun();
    if (run_.isEmpty()) runProps_ = props;
    if (isHighSurrogate(unit)) {
        // Two high surrogates in a row: the earlier one has lost its partner and becomes U+FFFD
        // before the new one takes its place.
        dropPendingSurrogate();
        pendingHigh_ = unit;
        return;
    }
    if (isLowSurrogate(unit)) {
        if (pendingHigh_ != 0) {
            run_ += QChar(pendingHigh_);
            run_ += QChar(unit);
            pendingHigh_ = 0;
        } else {
            run_ += QChar(QChar::ReplacementCharacter);
        }
        return;
    }
    dropPendingSurrogate();
    run_ += QChar(unit);
}

void DocumentBuilder::appendText(const QString& text, const CharProps& props) {
    for (QChar c : text)
        appendUnit(c.unicode(), props);
}

// The text has to be written before insertBlock, or it would land in the next paragraph. The new
// block starts with a copy of this one's formats, and its own layout replaces them when it ends in
// turn.
void DocumentBuilder::endParagraph(const ParaProps& para, const CharProps& props) {
    dropPendingSurrogate();
    flushRun();
    cursor_.setBlockFormat(blockFormat(para));
    // The paragraph mark's own look sets the height of an empty line.
    cursor_.setBlockCharFormat(charFormat(props));
    cursor_.insertBlock();
}

void DocumentBuilder::insertImage(const QImage& image, QSizeF displaySize, const CharProps& props) {
    if (props.hidden) return;
    dropPendingSurrogate();
    flushRun();
    // Numbered from 1 so that each picture has its own resource name; a repeated name would
    // replace the earlier picture.
    const QString name = QStringLiteral("rtf-image:%1").arg(++imageCount_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    // Merged first, so name and size are set on top. It also brings over the anchor of a link,
    // which keeps a picture inside a hyperlink part of that link.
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
    cursor_.setBlockFormat(blockFormat(para));
    if (notes && !notes->isEmpty()) {
        // An empty last paragraph is reused for the rule instead of leaving a blank line above it.
        if (!cursor_.block().text().isEmpty()) cursor_.insertBlock();
        QTextBlockFormat rule;
        rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 30));
        cursor_.setBlockFormat(rule);
        // Explicit empty formats keep the rule from being copied into the first block of the
        // notes, as a plain insertBlock would do.
        cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCursor all(notes);
        all.movePosition(QTextCursor::End);
        if (all.block().text().isEmpty() && all.block() != notes->firstBlock())
            all.movePosition(QTextCursor::PreviousCharacter); // the last note's paragraph mark
        // Moves the position to the start while the anchor stays at the end, so the selection
        // covers the notes without a trailing empty block.
        all.setPosition(0, QTextCursor::KeepAnchor);
        cursor_.insertFragment(QTextDocumentFragment(all));
    }
    cursor_.endEditBlock();
    QTextOption option = document_.defaultTextOption();
    // The default of 720 twips gives 48 pixels.
    option.setTabStopDistance(tables_.defaultTabTwips / kTwipsPerPixel);
    document_.setDefaultTextOption(option);
}
} // namespace rtf
