// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_reader.h"

#include "rtf/code_page.h"
#include "rtf/rtf_document_builder.h"
#include "rtf/rtf_formatting.h"
#include "rtf/rtf_keywords.h"
#include "rtf/rtf_lexer.h"
#include "rtf/unicode_text.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <vector>

namespace rtf {
namespace {

// Groups nested deeper than this are read as part of the deepest one, which bounds the state
// stack (each level holds a copy of the character and paragraph properties).
constexpr qsizetype kMaxDepth = 512;
constexpr int kMaxUc = 255;
// Counted in UTF-16 units per field. emitUnit() drops whatever comes later, so a longer
// instruction is resolved from its first 4096 units.
constexpr qsizetype kMaxFieldInstruction = 4096;
// Counted in bytes, before the name is decoded.
constexpr qsizetype kMaxFontName = 256;
// Entries beyond this are dropped at the end of the table, so the indexes of the earlier ones stay
// right.
constexpr qsizetype kMaxColours = 65536;
constexpr int kMinHalfPoints = 4;   // 2 pt: Qt draws sub- and superscript at 2/3 of the size
constexpr int kMaxHalfPoints = 800; // 400 pt
constexpr int kMaxTwips = 31680;    // 22 inches, the widest page Word offers
// Pictures: decoded size and the size they are shown at.
// A small compressed picture can claim a huge size; all pictures of a document together may
// hold 32 M pixels (128 MB decoded), and those beyond are left out.
constexpr int kMaxImageSide = 16384;
constexpr qint64 kMaxDocumentImagePixels = 32LL * 1024 * 1024;
constexpr double kMaxDisplaySide = 4096.0;
// 1440 twips make an inch, so this stands for 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;

enum class Dest : std::uint8_t {
    Text,   // shown
    Hidden, // a container whose own text is not shown (field, shape, object, \upr)
    FontTable,
    ColorTable,
    FieldInst, // collected as a field's instruction
    Pict       // picture data
};

// One entry of the group stack. openGroup() copies the enclosing entry, so a group inherits
// formatting and destination, and closeGroup() drops the copy, which undoes whatever the group
// changed.
struct State {
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Text;
    int uc = 1;             // fallback characters after each \uN
    int field = -1;         // the field this group belongs to, index into Reader::fields_
    bool destOwner = false; // this group's destination was set here, not inherited
    bool rtfRoot = false;   // the group that began with \rtf1: the document ends with it
    bool note = false;      // inside a footnote: written to the notes shown after the body
    bool noteOwner = false; // the group of the footnote itself
};

// Stays in Reader::fields_ after its group has closed. The instruction and the result are separate
// groups inside the field's group, so the text collected in one reaches the other only through the
// index in State::field.
struct Field {
    QString instruction;
    Dest outer = Dest::Text; // where the field stands: its result is shown or hidden like that
    // Index into DocumentTables::links, or -1 while the field has no target.
    int link = -1;
    // Set by the first result, so that a second \fldrslt in the same field reuses the link instead
    // of adding another.
    bool resolved = false;
};

struct Picture {
    enum Kind : std::uint8_t { Unknown, Png, Jpeg, Other };
    Kind kind = Unknown;
    // Zero means no wanted size was given, and the image's own size in pixels is used.
    int goalWidthTwips = 0;
    int goalHeightTwips = 0;
    int scaleXPercent = 100;
    int scaleYPercent = 100;
    QByteArray data;
    // The first hex digit of a byte whose second digit has not come yet, or -1 between bytes. It
    // is kept here because a line break may part the two digits into separate tokens.
    int highNibble = -1;
};

// The font table entry being collected. A semicolon, the next \fN or the end of the group that
// began it completes it.
struct FontEntryInProgress {
    bool open = false;
    int number = 0;
    // -1 tells a missing \fcharset from \fcharset0, which is a real charset.
    int charset = -1;
    int codePage = 0;
    qsizetype depth = 0; // the stack depth of the group that began it
    QByteArray name;
};

// Relies on the order of the Kw enumerators: a destination word placed outside this range would be
// handled as an ordinary word.
bool startsDestination(Kw keyword) {
    return keyword >= Kw::Fonttbl && keyword <= Kw::Mhtmltag;
}

// Destinations we read even when they are marked \* (optional).
bool readsDestination(Kw keyword) {
    // The words we read come first in the destination range. Those after Footnote have their whole
    // group skipped, with or without \*.
    return keyword >= Kw::Fonttbl && keyword <= Kw::Footnote;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The target of a HYPERLINK field instruction: HYPERLINK "url" [\l "bookmark"] [\o "tip"] ...
QString hyperlinkTarget(const QString& instruction) {
    // Splits the instruction at spaces, keeping quoted parts whole, then picks out the address and
    // the bookmark. HYPERLINK "a.htm" \l "top" gives the arguments a.htm, \l and top, and the
    // result a.htm#top. An instruction of another kind gives an empty string, which the caller
    // takes as no link.
    const QString text = instruction.trimmed();
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) return {};
    QStringList arguments;
    // The length of the word HYPERLINK.
    qsizetype i = 9;
    while (i < text.size()) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        if (i >= text.size()) break;
        QString argument;
        if (text[i] == QLatin1Char('"')) {
            // Without a closing quote the argument runs to the end of the instruction, and moving
            // i there ends the loop.
            const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
            argument = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? text.size() : end + 1;
        } else {
            const qsizetype start = i;
            while (i < text.size() && !text[i].isSpace())
                ++i;
            argument = text.mid(start, i - start);
        }
        arguments.append(argument);
    }
    QString url;
    QString bookmark;
    for (qsizetype a = 0; a < arguments.size(); ++a) {
        const QString& argument = arguments[a];
        if (argument.startsWith(QLatin1Char('\\'))) {
            // The value of these switches has to be stepped over, or it would be taken for the
            // address: in HYPERLINK \o "Tip" "a.htm" the address is a.htm, not Tip.
            const bool takesValue = argument == QLatin1String("\\l") ||
                                    argument == QLatin1String("\\o") ||
                                    argument == QLatin1String("\\t");
            if (takesValue && a + 1 < arguments.size()) {
                if (argument == QLatin1String("\\l")) bookmark = arguments[a + 1];
                ++a;
            }
        } else if (url.isEmpty()) {
            url = argument;
        }
    }
    // A bookmark with no address gives "#top", a target within the document itself.
    if (!bookmark.isEmpty()) url += QLatin1Char('#') + bookmark;
    return url;
}

// Turns tokens into calls on the document builders. Control words change the top of stack_ or one
// of the tables, while text bytes gather in bytes_ until flushBytes() decodes them and emitUnit()
// passes them on with the properties of the current group. Pending bytes therefore have to be
// flushed before anything changes the font, the formatting or the group.
class Reader {
public:
    Reader(QByteArrayView data, QTextDocument& document)
        : lexer_(data), builder_(document, tables_, budget_),
          notesBuilder_(notesDocument_, tables_, budget_) {
        stack_.reserve(32);
        // The base entry stands for what lies outside all groups. It is never popped, so top() is
        // valid throughout, and the outermost group of the input has a stack size of 2.
        stack_.emplace_back();
    }

    ReadResult run();

private:
    // The reference is good only until the stack is pushed or popped. skipRestOfGroup() pops it,
    // so the handlers that hold one return right after calling that.
    State& top() { return stack_.back(); }
    // Inside a footnote the text goes to a document of its own, which is added to the body at the
    // end.
    DocumentBuilder& out() { return top().note ? notesBuilder_ : builder_; }

    void process(const Token& token);
    void controlWord(const Token& token);
    void handleWord(Kw keyword, const Token& token);
    void controlSymbol(char symbol);
    void textByte(unsigned char byte);

    void openGroup();
    void closeGroup();
    void skipRestOfGroup();
    void setDest(Dest dest);

    void flushBytes();
    void emitUnit(char16_t unit);
    void emitChar(char32_t c);
    void paragraph();
    void noteMark();
    void binary(int count);

    int currentCodePage();
    void beginFontEntry(int number);
    void commitFontEntry();
    void commitColour();
    void startField();
    void startFieldResult();
    void startPicture();
    void pictureByte(unsigned char byte);
    void finishPicture();

    Lexer lexer_;
    // The tables, the budget and the notes document are declared before the builders that refer to
    // them, so they are constructed earlier and destroyed later.
    DocumentTables tables_;
    LayoutBudget budget_;
    DocumentBuilder builder_;
    QTextDocument notesDocument_;
    DocumentBuilder notesBuilder_;
    int noteCount_ = 0;
    CodePageDecoder decoder_;
    std::vector<State> stack_;
    qsizetype overflow_ = 0;          // groups opened beyond kMaxDepth and not yet closed
    int skip_ = 0;                    // fallback characters of the last \uN still to skip
    bool ignorable_ = false;          // a \* waits for its control word
    qsizetype groupStartSpaces_ = -1; // spaces right after '{', held back; -1: not at a start
    QByteArray bytes_;                // text bytes not yet decoded
    QString decoded_;
    std::vector<Field> fields_;
    Picture picture_;
    // Set from \pict until the group that owns the picture closes, which keeps a second picture
    // from starting inside the first.
    bool inPicture_ = false;
    qint64 imagePixels_ = 0; // decoded so far, all pictures together
    FontEntryInProgress fontEntry_;
    // Parts of the colour table entry being read. commitColour() stores them at each semicolon and
    // resets them.
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourSet_ = false;
    // Set by \tqr, \tqc or \tqdec for the next \tx alone.
    TabStop::Kind nextTabKind_ = TabStop::Left;
    bool sawRtfRoot_ = false;
    bool finished_ = false;
    // The paragraph properties of the document's own group, copied when it closes because its
    // stack entry is gone by the time run() finishes the body.
    ParaProps finalPara_;
    bool haveFinalPara_ = false;
};

ReadResult Reader::run() {
    // The loop ends at the end of the input, when the document's own group closes, or when a limit
    // is reached. The steps after it run in each of these cases, so a document cut short is still
    // completed.
    while (!finished_ && !budget_.full()) {
        const Token token = lexer_.next();
        if (token.type == Token::End) break;
        // Spaces after '{' wait for the token that decides about them. In "{ \fonttbl" the count
        // goes to 1 and is set back to 0 by the destination word, so nothing is shown. In "{ \b x"
        // the space is released as text before \b takes effect.
        if (groupStartSpaces_ >= 0) {
            // "{ \fonttbl" is common: spaces before a destination word are not text.
            if (token.type == Token::Text) {
                qsizetype spaces = 0;
                while (spaces < token.text.size() && token.text[spaces] == ' ')
                    ++spaces;
                // Only a token made up of spaces alone is held. If other text follows in the same
                // token, process() writes its leading spaces itself, and counting them here would
                // double them.
                if (spaces == token.text.size()) {
                    groupStartSpaces_ += spaces;
                    continue;
                }
            } else if (token.type == Token::ControlSymbol && token.symbol == '*') {
                process(token);
                continue;
            } else if (token.type == Token::ControlWord &&
                       (ignorable_ || startsDestination(lookupKeyword(token.name)))) {
                groupStartSpaces_ = 0;
            }
            const qsizetype held = groupStartSpaces_;
            // Cleared before process(), which sets it to 0 again when this token opens another
            // group.
            groupStartSpaces_ = -1;
            for (qsizetype i = 0; i < held; ++i)
                textByte(' ');
        }
        process(token);
    }
    flushBytes();
    // The notes come first because builder_.finish() is handed their document and needs it
    // complete.
    notesBuilder_.finish(ParaProps(), nullptr);
    // Once the document's own group has closed, top() is the base entry without its formatting,
    // hence the saved copy. Input that ends early still has its open group on the stack.
    builder_.finish(haveFinalPara_ ? finalPara_ : top().para,
                    noteCount_ > 0 ? &notesDocument_ : nullptr);
    if (budget_.full()) builder_.appendNotice(cutNotice());
    return ReadResult{budget_.exceeded};
}

void Reader::process(const Token& token) {
    switch (token.type) {
    case Token::End:
        return;
    case Token::GroupOpen:
        // The pending bytes belong to the enclosing group, so they are decoded before its entry is
        // copied.
        flushBytes();
        skip_ = 0;
        ignorable_ = false;
        openGroup();
        groupStartSpaces_ = 0;
        return;
    case Token::GroupClose:
        flushBytes();
        skip_ = 0;
        ignorable_ = false;
        closeGroup();
        return;
    case Token::ControlWord:
        controlWord(token);
        return;
    case Token::ControlSymbol:
        controlSymbol(token.symbol);
        return;
    case Token::HexByte:
        ignorable_ = false;
        if (skip_ > 0)
            --skip_;
        else
            textByte(token.byte);
        return;
    case Token::BadHex:
        ignorable_ = false;
        // A broken \' still counts as one fallback character, but it puts nothing into the text.
        if (skip_ > 0) --skip_;
        return;
    case Token::Text:
        ignorable_ = false;
        for (char c : token.text) {
            if (skip_ > 0)
                --skip_;
            else
                textByte(static_cast<unsigned char>(c));
        }
        return;
    }
}

void Reader::controlWord(const Token& token) {
    const Kw keyword = lookupKeyword(token.name);
    if (skip_ > 0) {
        // A control word in the fallback text of \uN counts as one character.
        --skip_;
        // The payload has to be consumed even though it is not used, or its raw bytes would be
        // read as RTF.
        if (keyword == Kw::Bin && token.hasParam) lexer_.takeBinary(token.param);
        return;
    }
    // The bytes gathered so far were written under the old font and formatting, which this word
    // may be about to change.
    flushBytes();
    if (ignorable_) {
        ignorable_ = false;
        // A word marked \* that we do not read takes its whole group with it, so none of the
        // group's content shows up as text.
        if (!readsDestination(keyword)) {
            skipRestOfGroup();
            return;
        }
    }
    handleWord(keyword, token);
}

// Applies one control word to the current group. controlWord() has already dealt with fallback
// text, \* and pending bytes, so the cases may change the state directly.
void Reader::handleWord(Kw keyword, const Token& token) {
    State& s = top();
    const int p = token.param;
    const bool has = token.hasParam;
    const bool on = !has || p != 0; // \b and \b1 switch on, \b0 off
    const auto twips = [&](int min) { return std::clamp(has ? p : 0, min, kMaxTwips); };
    // Spacing has a lower ceiling than the other measures because it adds to the height of the
    // document with every paragraph.
    const auto spacing = [&](int min) {
        return std::clamp(has ? p : 0, min, limits::kMaxSpacingTwips);
    };
    // Destinations may open only from here. Within a table, an instruction or picture data, the
    // group of a nested destination is skipped instead.
    const bool inBody = s.dest == Dest::Text || s.dest == Dest::Hidden;

    if (startsDestination(keyword) && !readsDestination(keyword)) {
        skipRestOfGroup();
        return;
    }
    switch (keyword) {
    case Kw::Unknown:
        return;
    // document
    case Kw::Rtf:
        // A stack size of 2 is the base entry plus the outermost group. An \rtf deeper down, or a
        // second one, does not become the root, so its closing brace cannot end the document.
        if (!sawRtfRoot_ && stack_.size() == 2) {
            s.rtfRoot = true;
            sawRtfRoot_ = true;
        }
        return;
    case Kw::Ansi:
        tables_.codePage = 1252;
        return;
    case Kw::Mac:
        tables_.codePage = kMacRomanCodePage;
        return;
    case Kw::Pc:
        tables_.codePage = 437;
        return;
    case Kw::Pca:
        tables_.codePage = 850;
        return;
    case Kw::Ansicpg:
        tables_.codePage = has && p > 0 ? p : 1252;
        return;
    case Kw::Deff:
        if (has) tables_.defaultFont = p;
        return;
    case Kw::Deftab:
        // The lower bound of 60 twips is 4 pixels, which keeps \deftab0 from giving stops with no
        // distance between them.
        if (has) tables_.defaultTabTwips = std::clamp(p, 60, kMaxTwips);
        return;
    case Kw::Uc:
        s.uc = std::clamp(has ? p : 1, 0, kMaxUc);
        return;
    case Kw::U:
        if (has) {
            // A signed 16-bit number: \u-3913 is U+F0B7.
            qint64 code = p < 0 ? qint64(p) + 65536 : qint64(p);
            if (code < 0 || code > 0x10FFFF) code = 0xFFFD;
            emitChar(static_cast<char32_t>(code));
            skip_ = s.uc;
        }
        return;
    case Kw::Bin:
        binary(has ? p : 0);
        return;
    // destinations
    case Kw::Fonttbl:
        if (inBody) setDest(Dest::FontTable);
        return;
    case Kw::Colortbl:
        if (inBody) {
            setDest(Dest::ColorTable);
            // A later table replaces the earlier one instead of extending it, so colour numbers
            // count from its own first entry.
            tables_.colours.clear();
            red_ = green_ = blue_ = 0;
            colourSet_ = false;
        }
        return;
    case Kw::Pict:
        startPicture();
        return;
    case Kw::Field:
        startField();
        return;
    case Kw::Fldinst:
        if (s.field >= 0 && inBody)
            setDest(Dest::FieldInst);
        else
            skipRestOfGroup();
        return;
    case Kw::Fldrslt:
        startFieldResult();
        return;
    case Kw::Upr:
    case Kw::Shp:
    case Kw::Shpinst:
    case Kw::Sp:
    case Kw::Sv:
    case Kw::Shppict:
    case Kw::Object:
        if (inBody)
            setDest(Dest::Hidden);
        else
            skipRestOfGroup();
        return;
    case Kw::Ud:
    case Kw::Shptxt:
    case Kw::Result:
        if (inBody)
            setDest(Dest::Text);
        else
            skipRestOfGroup();
        return;
    case Kw::Footnote:
        if (s.dest == Dest::Text && !s.note) {
            // Counted at the start of the note, so a \chftn within it finds its own number in
            // noteCount_.
            ++noteCount_;
            setDest(Dest::Text);
            s.note = true;
            s.noteOwner = true;
        } else {
            skipRestOfGroup(); // a note inside a note, or in a field's instruction
        }
        return;
    case Kw::Chftn:
        noteMark();
        return;
    // font table
    case Kw::F:
        // The same word begins an entry inside the font table and selects a font everywhere else.
        if (s.dest == Dest::FontTable)
            beginFontEntry(has ? p : 0);
        else
            s.chr.font = has ? p : 0;
        return;
    case Kw::Fcharset:
        if (fontEntry_.open && s.dest == Dest::FontTable) fontEntry_.charset = has ? p : 0;
        return;
    case Kw::Cpg:
        if (fontEntry_.open && s.dest == Dest::FontTable)
            fontEntry_.codePage = has && p > 0 ? p : 0;
        return;
    // colour table
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (s.dest == Dest::ColorTable) {
            // QColor accepts components from 0 to 255 only; a value outside would make the whole
            // colour invalid.
            const int value = std::clamp(has ? p : 0, 0, 255);
            (keyword == Kw::Red ? red_ : keyword == Kw::Green ? green_ : blue_) = value;
            colourSet_ = true;
        }
        return;
    // pictures
    case Kw::Pngblip:
    case Kw::Jpegblip:
    case Kw::Emfblip:
    case Kw::Wmetafile:
    case Kw::Macpict:
    case Kw::Dibitmap:
    case Kw::Wbitmap:
    case Kw::Pmmetafile:
        if (s.dest == Dest::Pict)
            picture_.kind = keyword == Kw::Pngblip    ? Picture::Png
                            : keyword == Kw::Jpegblip ? Picture::Jpeg
                                                      : Picture::Other;
        return;
    case Kw::Picw:
    case Kw::Pich:
        return; // the picture's own size is read from its data
    case Kw::Picwgoal:
        if (s.dest == Dest::Pict) picture_.goalWidthTwips = twips(0);
        return;
    case Kw::Pichgoal:
        if (s.dest == Dest::Pict) picture_.goalHeightTwips = twips(0);
        return;
    case Kw::Picscalex:
        if (s.dest == Dest::Pict) picture_.scaleXPercent = std::clamp(has ? p : 100, 1, 1000);
        return;
    case Kw::Picscaley:
        if (s.dest == Dest::Pict) picture_.scaleYPercent = std::clamp(has ? p : 100, 1, 1000);
        return;
    // characters
    case Kw::Par:
    // Table rows are shown as paragraphs and their cells are parted by tabs: "a\cell b\cell\row"
    // becomes a, tab, b, tab and a paragraph end.
    case Kw::Sect:
    case Kw::Page:
    case Kw::Row:
    case Kw::Nestrow:
        paragraph();
        return;
    case Kw::Line: // a line break inside the paragraph
        // U+2028 is the Unicode line separator. It travels as a character, so the paragraph and
        // its properties carry on after it.
        emitChar(0x2028);
        return;
    case Kw::Tab:
    case Kw::Cell:
    case Kw::Nestcell:
        emitChar('\t');
        return;
    case Kw::Emdash:
        emitChar(0x2014);
        return;
    case Kw::Endash:
        emitChar(0x2013);
        return;
    case Kw::Emspace:
        emitChar(0x2003);
        return;
    case Kw::Enspace:
        emitChar(0x2002);
        return;
    case Kw::Qmspace:
        emitChar(0x2005);
        return;
    case Kw::Bullet:
        emitChar(0x2022);
        return;
    case Kw::Lquote:
        emitChar(0x2018);
        return;
    case Kw::Rquote:
        emitChar(0x2019);
        return;
    case Kw::Ldblquote:
        emitChar(0x201C);
        return;
    case Kw::Rdblquote:
        emitChar(0x201D);
        return;
    case Kw::Zwj:
        emitChar(0x200D);
        return;
    case Kw::Zwnj:
        emitChar(0x200C);
        return;
    case Kw::Zwbo:
        emitChar(0x200B);
        return;
    case Kw::Ltrmark:
        emitChar(0x200E);
        return;
    case Kw::Rtlmark:
        emitChar(0x200F);
        return;
    // character formatting
    case Kw::Plain: {
        const int link = s.chr.link; // \plain inside a link's result keeps the link
        s.chr = CharProps();
        s.chr.link = link;
        return;
    }
    case Kw::B:
        s.chr.bold = on;
        return;
    case Kw::I:
        s.chr.italic = on;
        return;
    case Kw::Ul:
    case Kw::Uld:
    case Kw::Uldash:
    case Kw::Uldashd:
    case Kw::Uldashdd:
    case Kw::Uldb:
    case Kw::Ulth:
    case Kw::Ulw:
    case Kw::Ulwave:
        s.chr.underline = on;
        return;
    case Kw::Ulnone:
        s.chr.underline = false;
        return;
    case Kw::Strike:
    case Kw::Striked:
        s.chr.strike = on;
        return;
    case Kw::Super:
        s.chr.script = on ? CharProps::Superscript : CharProps::Baseline;
        return;
    case Kw::Sub:
        s.chr.script = on ? CharProps::Subscript : CharProps::Baseline;
        return;
    case Kw::Nosupersub:
        s.chr.script = CharProps::Baseline;
        return;
    case Kw::Caps:
        s.chr.caps = on ? CharProps::AllCaps : CharProps::NoCaps;
        return;
    case Kw::Scaps:
        s.chr.caps = on ? CharProps::SmallCaps : CharProps::NoCaps;
        return;
    case Kw::V:
        s.chr.hidden = on;
        return;
    case Kw::Fs:
        // \fs counts half points, so the default of 24 is 12 pt.
        s.chr.halfPoints = std::clamp(has ? p : 24, kMinHalfPoints, kMaxHalfPoints);
        return;
    case Kw::Cf:
        s.chr.foreground = std::max(has ? p : 0, 0);
        return;
    case Kw::Cb:
    case Kw::Chcbpat:
        s.chr.background = std::max(has ? p : 0, 0);
        return;
    case Kw::Highlight:
        s.chr.highlight = std::max(has ? p : 0, 0);
        return;
    // paragraph formatting
    case Kw::Pard:
        s.para = ParaProps();
        // The pending tab kind is not part of ParaProps, so the reset above does not cover it.
        nextTabKind_ = TabStop::Left;
        return;
    case Kw::Ql:
        s.para.align = ParaProps::AlignLeft;
        return;
    case Kw::Qr:
        s.para.align = ParaProps::AlignRight;
        return;
    case Kw::Qc:
        s.para.align = ParaProps::AlignCentre;
        return;
    case Kw::Qj:
    case Kw::Qd:
        s.para.align = ParaProps::AlignJustify;
        return;
    case Kw::Li:
    case Kw::Lin:
        // Negative indents are allowed, since RTF uses them for text that reaches into the margin
        // and for hanging first lines.
        s.para.leftTwips = twips(-kMaxTwips);
        return;
    case Kw::Ri:
    case Kw::Rin:
        s.para.rightTwips = twips(-kMaxTwips);
        return;
    case Kw::Fi:
        s.para.firstLineTwips = twips(-kMaxTwips);
        return;
    case Kw::Sb:
        s.para.beforeTwips = spacing(0);
        return;
    case Kw::Sa:
        s.para.afterTwips = spacing(0);
        return;
    case Kw::Sl:
        // The sign is kept because it has a meaning in RTF: a negative value asks for exactly that
        // line height, a positive one for at least that much.
        s.para.lineTwips = spacing(-limits::kMaxSpacingTwips);
        return;
    case Kw::Slmult:
        s.para.lineMultiple = on;
        return;
    case Kw::Tqr:
        nextTabKind_ = TabStop::Right;
        return;
    case Kw::Tqc:
        nextTabKind_ = TabStop::Centre;
        return;
    case Kw::Tqdec:
        nextTabKind_ = TabStop::Decimal;
        return;
    case Kw::Tx:
        // Stops beyond the size of the array are dropped. The kind is reset even then, so in
        // "\tqr\tx1440\tx2880" the first stop is a right one and the second a left one.
        if (s.para.tabCount < ParaProps::kMaxTabs)
            s.para.tabs[s.para.tabCount++] = TabStop{twips(0), nextTabKind_};
        nextTabKind_ = TabStop::Left;
        return;
    default:
        return;
    }
}

void Reader::controlSymbol(char symbol) {
    if (symbol == '*') {
        // Only noted here; the next control word decides whether the group is read. Other tokens,
        // braces included, cancel the mark.
        ignorable_ = true;
        return;
    }
    ignorable_ = false;
    if (skip_ > 0) {
        --skip_;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Literal bytes: in a double-byte code page they may be the second half of a character.
        textByte(static_cast<unsigned char>(symbol));
        return;
    case '~': // no-break space
        emitChar(0x00A0);
        return;
    case '-': // optional hyphen
        emitChar(0x00AD);
        return;
    case '_': // no-break hyphen
        emitChar(0x2011);
        return;
    case '\n': // a backslash before a line end
        paragraph();
        return;
    case '\t':
        emitChar('\t');
        return;
    default:
        return; // \: \| and unknown symbols
    }
}

// Sends one byte of content to where the current destination wants it. Plain text, \'hh bytes and
// escaped braces all arrive here, so the filtering below applies to each of them alike.
void Reader::textByte(unsigned char byte) {
    switch (top().dest) {
    case Dest::Text:
    case Dest::FieldInst:
        if (byte >= 0x20 && byte != 0x7F)
            bytes_.append(static_cast<char>(byte));
        else if (byte == '\t')
            emitChar('\t');
        return; // other control characters are noise
    case Dest::FontTable:
        if (!fontEntry_.open) return;
        if (byte == ';')
            commitFontEntry();
        else if (byte >= 0x20 && fontEntry_.name.size() < kMaxFontName)
            fontEntry_.name.append(static_cast<char>(byte));
        return;
    case Dest::ColorTable:
        if (byte == ';') commitColour();
        return;
    case Dest::Pict:
        pictureByte(byte);
        return;
    case Dest::Hidden:
        return;
    }
}

void Reader::openGroup() {
    // The group gets no entry of its own, so formatting set inside it lasts until the deepest
    // stored group closes.
    if (qsizetype(stack_.size()) >= kMaxDepth) {
        ++overflow_;
        return;
    }
    State inner = stack_.back();
    // These marks belong to the group that set them. If they were inherited, the inner brace of
    // "{\rtf1 {\b x} y}" would already end the document and y would be lost.
    inner.destOwner = false;
    inner.rtfRoot = false;
    inner.noteOwner = false;
    stack_.push_back(inner);
}

void Reader::closeGroup() {
    // Uncounted groups are the innermost ones, so their closing braces come first and must not pop
    // a stored entry.
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (stack_.size() <= 1) return; // a closing brace without its opening one
    // Completes an entry that has no semicolon. In "{\rtf1{\fonttbl{\f0 Arial}}}" it begins at
    // depth 4 and is stored when that group closes. A nested group inside an entry is deeper than
    // the recorded depth and leaves it open.
    if (fontEntry_.open && qsizetype(stack_.size()) <= fontEntry_.depth) commitFontEntry();
    const State& closing = stack_.back();
    const bool endsPicture = closing.dest == Dest::Pict && closing.destOwner;
    // A note that already ended with \par stands at a paragraph start and gets no extra empty
    // paragraph.
    if (closing.noteOwner && !notesBuilder_.atParagraphStart())
        notesBuilder_.endParagraph(closing.para, closing.chr); // each note is a paragraph
    if (closing.rtfRoot) {
        finalPara_ = closing.para;
        haveFinalPara_ = true;
        finished_ = true; // whatever follows the document's own group is not part of it
    }
    // `closing` refers to the entry removed here, which is why endsPicture was worked out
    // beforehand.
    stack_.pop_back();
    // Runs after the pop, so that top() is the group around the picture: its formatting, and
    // whether it lies in a note, decide how the image is placed.
    if (endsPicture) finishPicture();
}

// Drops the current group unread. The lexer consumes the closing brace too, so no GroupClose token
// will follow and closeGroup() has to be called here to keep the stack in step with the input.
void Reader::skipRestOfGroup() {
    groupStartSpaces_ = -1;
    if (!lexer_.skipGroup()) {
        // The input ended inside the group, so there is nothing left to read.
        finished_ = true;
        return;
    }
    closeGroup();
}

void Reader::setDest(Dest dest) {
    top().dest = dest;
    top().destOwner = true;
}

int Reader::currentCodePage() {
    const FontEntry* font = tables_.font(top().chr.font);
    // A font's own code page wins over the document's; 0 means that the font does not name one.
    return font && font->codePage != 0 ? font->codePage : tables_.codePage;
}

// Decodes the gathered bytes with the code page of the current font. It reads top(), so it has to
// be called before the font or the group changes.
void Reader::flushBytes() {
    if (bytes_.isEmpty()) return;
    decoded_.clear();
    decoder_.decode(currentCodePage(), bytes_, decoded_);
    bytes_.clear();
    for (QChar c : std::as_const(decoded_))
        emitUnit(c.unicode());
}

void Reader::emitUnit(char16_t unit) {
    State& s = top();
    if (s.dest == Dest::FieldInst) {
        // Units past the limit are dropped while the group is read on to its end as usual.
        if (s.field >= 0 && fields_[s.field].instruction.size() < kMaxFieldInstruction)
            fields_[s.field].instruction += QChar(unit);
        return;
    }
    if (s.dest != Dest::Text) return;
    if (unit >= 0xF020 && unit <= 0xF0FF) {
        // Symbol fonts keep their glyphs at U+F000 + byte; show what the glyph means.
        const FontEntry* font = tables_.font(s.chr.font);
        // In the Symbol font U+F0B7 is looked up as byte 0xB7. With a font that is neither of the
        // two, the unit passes unchanged.
        if (font && font->symbols == FontEntry::SymbolFont)
            unit = symbolFontChar(static_cast<unsigned char>(unit - 0xF000));
        else if (font && font->symbols == FontEntry::WingdingsFont)
            unit = wingdingsChar(static_cast<unsigned char>(unit - 0xF000));
    }
    out().appendUnit(unit, s.chr, s.para);
}

void Reader::emitChar(char32_t c) {
    // Bytes that stand before this character in the input must reach the document before it.
    flushBytes();
    if (c > 0xFFFF) {
        emitUnit(QChar::highSurrogate(c));
        emitUnit(QChar::lowSurrogate(c));
    } else {
        emitUnit(static_cast<char16_t>(c));
    }
}

void Reader::paragraph() {
    flushBytes();
    const State& s = top();
    // A paragraph mark that is itself hidden (\v) ends nothing, so the text after it joins the
    // same paragraph.
    if (s.dest == Dest::Text && !s.chr.hidden) out().endParagraph(s.para, s.chr);
}

// \chftn: the number of a footnote, at its place in the body (the next note's number) and at the
// start of the note itself.
void Reader::noteMark() {
    flushBytes();
    State& s = top();
    if (s.dest != Dest::Text) return;
    const CharProps props = s.chr;
    s.chr.script = CharProps::Superscript;
    // For the first note the body has noteCount_ at 0 and shows 1. \footnote then raises the count
    // to 1, and the mark inside the note shows that same 1.
    for (QChar digit : QString::number(s.note ? noteCount_ : noteCount_ + 1))
        emitUnit(digit.unicode());
    s.chr = props;
}

void Reader::binary(int count) {
    // Taken from the lexer whatever the destination is, so that the payload is never read as RTF.
    const QByteArrayView data = lexer_.takeBinary(count);
    if (top().dest == Dest::Pict && inPicture_ &&
        (picture_.kind == Picture::Png || picture_.kind == Picture::Jpeg))
        picture_.data.append(data);
}

void Reader::beginFontEntry(int number) {
    // Stores an entry before it that had no semicolon.
    commitFontEntry();
    fontEntry_.open = true;
    fontEntry_.number = number;
    fontEntry_.charset = -1;
    fontEntry_.codePage = 0;
    fontEntry_.depth = qsizetype(stack_.size());
    fontEntry_.name.clear();
}

void Reader::commitFontEntry() {
    if (!fontEntry_.open) return;
    fontEntry_.open = false;
    FontEntry font;
    // An explicit \cpg goes before \fcharset. With neither, 0 leaves the choice to the document's
    // code page.
    font.codePage = fontEntry_.codePage > 0   ? fontEntry_.codePage
                    : fontEntry_.charset >= 0 ? codePageForCharset(fontEntry_.charset)
                                              : 0;
    QString name;
    // The symbol code page stands for glyphs, not letters, so the name of such a font is read in
    // the document's code page.
    const int nameCodePage =
        font.codePage == 0 || font.codePage == kSymbolCodePage ? tables_.codePage : font.codePage;
    decoder_.decode(nameCodePage, fontEntry_.name, name);
    font.family = name.trimmed();
    const bool symbolName = font.family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    if (symbolName && fontEntry_.charset < 0 && fontEntry_.codePage == 0)
        font.codePage = kSymbolCodePage; // an old table that names the font but no charset
    if (font.codePage == kSymbolCodePage) {
        if (symbolName)
            font.symbols = FontEntry::SymbolFont;
        else if (font.family.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive))
            font.symbols = FontEntry::WingdingsFont;
        else
            font.symbols = FontEntry::OtherSymbolFont;
    }
    // When a font number is defined twice, the later entry replaces the earlier one.
    tables_.fonts[fontEntry_.number] = font;
}

void Reader::commitColour() {
    // An entry without components becomes an invalid QColor but still takes up a number.
    // "{\colortbl;\red255\green0\blue0;}" gives an invalid colour 0 and red as colour 1.
    if (tables_.colours.size() < kMaxColours)
        tables_.colours.append(colourSet_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colourSet_ = false;
}

void Reader::startField() {
    State& s = top();
    if (s.dest != Dest::Text && s.dest != Dest::Hidden) {
        skipRestOfGroup(); // a field inside an instruction is part of that instruction
        return;
    }
    Field field;
    field.outer = s.dest;
    // An index, not a pointer, because fields_ moves its elements when it grows.
    s.field = int(fields_.size());
    fields_.push_back(field);
    // Hides stray text between the parts of the field. startFieldResult() brings back the
    // destination saved in `outer`.
    setDest(Dest::Hidden);
}

// Opens the visible part of a field. The link is worked out here, from the instruction collected
// so far, so an instruction that comes after the result has no effect on it.
void Reader::startFieldResult() {
    State& s = top();
    if (s.field < 0 || (s.dest != Dest::Text && s.dest != Dest::Hidden)) {
        skipRestOfGroup();
        return;
    }
    Field& field = fields_[s.field];
    if (!field.resolved) {
        field.resolved = true;
        const QString target = hyperlinkTarget(field.instruction);
        if (!target.isEmpty()) {
            field.link = int(tables_.links.size());
            tables_.links.append(target);
        }
    }
    setDest(field.outer);
    // A field without a target leaves the inherited link alone, so its result inside another link
    // still belongs to that link.
    if (field.link >= 0) s.chr.link = field.link;
}

void Reader::startPicture() {
    const Dest dest = top().dest;
    if (inPicture_ || (dest != Dest::Text && dest != Dest::Hidden)) {
        skipRestOfGroup();
        return;
    }
    // Clears the kind, sizes and data of the picture before, which would otherwise carry over.
    picture_ = Picture();
    inPicture_ = true;
    setDest(Dest::Pict);
}

void Reader::pictureByte(unsigned char byte) {
    // The kind has to be known before the data: digits that arrive while it is still Unknown are
    // dropped as well.
    if (picture_.kind != Picture::Png && picture_.kind != Picture::Jpeg)
        return; // kinds we do not show are not kept
    const int value = hexValue(static_cast<char>(byte));
    if (value < 0) return; // line breaks and spaces between the hex digits
    if (picture_.highNibble < 0) {
        picture_.highNibble = value;
    } else {
        // The digits 8 and 9 give 8 * 16 + 9 = 137, the byte 0x89.
        picture_.data.append(static_cast<char>(picture_.highNibble * 16 + value));
        picture_.highNibble = -1;
    }
}

void Reader::finishPicture() {
    inPicture_ = false;
    // Notes are copied into the body at the end, which would leave their pictures behind.
    if (picture_.data.isEmpty() || top().note) return;
    QBuffer buffer(&picture_.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked for before the image is decoded, so that an oversized picture is turned away without
    // the memory for its pixels. A format that cannot tell its size up front is left out too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide) return;
    const qint64 pixels = qint64(size.width()) * size.height();
    // Compares with what is left of the allowance. One picture of 16384 by 2048 pixels uses all of
    // it, and later ones are dropped.
    if (pixels > kMaxDocumentImagePixels - imagePixels_) return;
    // Counted before decoding, so a picture that then fails to decode has still used its share.
    imagePixels_ += pixels;
    const QImage image = reader.read();
    picture_.data.clear();
    if (image.isNull()) return;
    // A goal of 1440 twips is 96 pixels, and a scale of 50 percent makes that 48. Without a goal
    // the scale applies to the image's own width.
    double width = picture_.goalWidthTwips > 0 ? picture_.goalWidthTwips / kTwipsPerPixel
                                               : double(image.width());
    double height = picture_.goalHeightTwips > 0 ? picture_.goalHeightTwips / kTwipsPerPixel
                                                 : double(image.height());
    width = std::clamp(width * picture_.scaleXPercent / 100.0, 1.0, kMaxDisplaySide);
    height = std::clamp(height * picture_.scaleYPercent / 100.0, 1.0, kMaxDisplaySide);
    // Goes straight to the body's builder, since pictures in notes were turned away above.
    builder_.insertImage(image, QSizeF(width, height), top().chr, top().para);
}

} // namespace

ReadResult readRtf(QByteArrayView rtf, QTextDocument& document) {
    // Declared out here because the lexer only views its input: the converted bytes have to live
    // until run() returns.
    QByteArray converted;
    if (rtf.startsWith("\xEF\xBB\xBF")) {
        rtf = rtf.sliced(3); // a UTF-8 byte-order mark some editors put before "{\rtf1"
    } else if (std::optional<QByteArray> ascii = rtfFromUnicodeText(rtf)) {
        converted = *std::move(ascii);
        rtf = converted;
    }
    // Otherwise QTextDocument would keep an undo record of everything the reader inserts.
    document.setUndoRedoEnabled(false);
    Reader reader(rtf, document);
    return reader.run();
}

} // namespace rtf
