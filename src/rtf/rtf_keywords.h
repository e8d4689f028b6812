// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace rtf {

// The control words the reader acts on; every other word is skipped. The second column is the
// word as it is spelt in RTF.
// clang-format off
#define RTF_KEYWORDS(X) \
    /* document */ \
    X(Rtf, "rtf") \
    X(Ansi, "ansi") \
    X(Mac, "mac") \
    X(Pc, "pc") \
    X(Pca, "pca") \
    X(Ansicpg, "ansicpg") \
    X(Deff, "deff") \
    X(Deftab, "deftab") \
    X(Uc, "uc") \
    X(U, "u") \
    X(Bin, "bin") \
    /* destinations we read */ \
    X(Fonttbl, "fonttbl") \
    X(Colortbl, "colortbl") \
    X(Pict, "pict") \
    X(Field, "field") \
    X(Fldinst, "fldinst") \
    X(Fldrslt, "fldrslt") \
    X(Upr, "upr") \
    X(Ud, "ud") \
    X(Shp, "shp") \
    X(Shpinst, "shpinst") \
    X(Sp, "sp") \
    X(Sv, "sv") \
    X(Shptxt, "shptxt") \
    X(Shppict, "shppict") \
    X(Object, "object") \
    X(Result, "result") \
    X(Footnote, "footnote") \
    /* destinations that are never shown */ \
    X(Stylesheet, "stylesheet") \
    X(Info, "info") \
    X(Header, "header") \
    X(Headerl, "headerl") \
    X(Headerr, "headerr") \
    X(Headerf, "headerf") \
    X(Footer, "footer") \
    X(Footerl, "footerl") \
    X(Footerr, "footerr") \
    X(Footerf, "footerf") \
    X(Annotation, "annotation") \
    X(Atnid, "atnid") \
    X(Atnauthor, "atnauthor") \
    X(Atndate, "atndate") \
    X(Atnref, "atnref") \
    X(Atrfstart, "atrfstart") \
    X(Atrfend, "atrfend") \
    X(Xe, "xe") \
    X(Tc, "tc") \
    X(Txe, "txe") \
    X(Rxe, "rxe") \
    X(Pn, "pn") \
    X(Pntxta, "pntxta") \
    X(Pntxtb, "pntxtb") \
    X(Nonshppict, "nonshppict") \
    X(Shprslt, "shprslt") \
    X(Sn, "sn") \
    X(Objdata, "objdata") \
    X(Objclass, "objclass") \
    X(Objname, "objname") \
    X(Ftnsep, "ftnsep") \
    X(Ftnsepc, "ftnsepc") \
    X(Ftncn, "ftncn") \
    X(Aftnsep, "aftnsep") \
    X(Aftnsepc, "aftnsepc") \
    X(Aftncn, "aftncn") \
    X(Template, "template") \
    X(Comment, "comment") \
    X(Doccomm, "doccomm") \
    X(Title, "title") \
    X(Subject, "subject") \
    X(Author, "author") \
    X(Operator, "operator") \
    X(Keywords, "keywords") \
    X(Company, "company") \
    X(Manager, "manager") \
    X(Category, "category") \
    X(Hlinkbase, "hlinkbase") \
    X(Buptim, "buptim") \
    X(Creatim, "creatim") \
    X(Printim, "printim") \
    X(Revtim, "revtim") \
    X(Bkmkstart, "bkmkstart") \
    X(Bkmkend, "bkmkend") \
    X(Listtable, "listtable") \
    X(Listoverridetable, "listoverridetable") \
    X(Revtbl, "revtbl") \
    X(Rsidtbl, "rsidtbl") \
    X(Filetbl, "filetbl") \
    X(PrivateDest, "private") \
    X(Datafield, "datafield") \
    X(Nonesttables, "nonesttables") \
    X(Falt, "falt") \
    X(Panose, "panose") \
    X(Fname, "fname") \
    X(Leveltext, "leveltext") \
    X(Levelnumbers, "levelnumbers") \
    X(Generator, "generator") \
    X(Userprops, "userprops") \
    X(Docvar, "docvar") \
    X(Xmlnstbl, "xmlnstbl") \
    X(Themedata, "themedata") \
    X(Colorschememapping, "colorschememapping") \
    X(Latentstyles, "latentstyles") \
    X(Datastore, "datastore") \
    X(Formfield, "formfield") \
    X(Fldtype, "fldtype") \
    X(Htmltag, "htmltag") \
    X(Mhtmltag, "mhtmltag") \
    /* font and colour tables, pictures */ \
    X(F, "f") \
    X(Fcharset, "fcharset") \
    X(Cpg, "cpg") \
    X(Red, "red") \
    X(Green, "green") \
    X(Blue, "blue") \
    X(Pngblip, "pngblip") \
    X(Jpegblip, "jpegblip") \
    X(Emfblip, "emfblip") \
    X(Wmetafile, "wmetafile") \
    X(Macpict, "macpict") \
    X(Dibitmap, "dibitmap") \
    X(Wbitmap, "wbitmap") \
    X(Pmmetafile, "pmmetafile") \
    X(Picw, "picw") \
    X(Pich, "pich") \
    X(Picwgoal, "picwgoal") \
    X(Pichgoal, "pichgoal") \
    X(Picscalex, "picscalex") \
    X(Picscaley, "picscaley") \
    /* characters */ \
    X(Par, "par") \
    X(Sect, "sect") \
    X(Page, "page") \
    X(Line, "line") \
    X(Tab, "tab") \
    X(Cell, "cell") \
    X(Nestcell, "nestcell") \
    X(Row, "row") \
    X(Nestrow, "nestrow") \
    X(Emdash, "emdash") \
    X(Endash, "endash") \
    X(Emspace, "emspace") \
    X(Enspace, "enspace") \
    X(Qmspace, "qmspace") \
    X(Bullet, "bullet") \
    X(Lquote, "lquote") \
    X(Rquote, "rquote") \
    X(Ldblquote, "ldblquote") \
    X(Rdblquote, "rdblquote") \
    X(Zwj, "zwj") \
    X(Zwnj, "zwnj") \
    X(Zwbo, "zwbo") \
    X(Ltrmark, "ltrmark") \
    X(Rtlmark, "rtlmark") \
    X(Chftn, "chftn") \
    /* character formatting */ \
    X(Plain, "plain") \
    X(B, "b") \
    X(I, "i") \
    X(Ul, "ul") \
    X(Uld, "uld") \
    X(Uldash, "uldash") \
    X(Uldashd, "uldashd") \
    X(Uldashdd, "uldashdd") \
    X(Uldb, "uldb") \
    X(Ulth, "ulth") \
    X(Ulw, "ulw") \
    X(Ulwave, "ulwave") \
    X(Ulnone, "ulnone") \
    X(Strike, "strike") \
    X(Striked, "striked") \
    X(Super, "super") \
    X(Sub, "sub") \
    X(Nosupersub, "nosupersub") \
    X(Caps, "caps") \
    X(Scaps, "scaps") \
    X(V, "v") \
    X(Fs, "fs") \
    X(Cf, "cf") \
    X(Cb, "cb") \
    X(Highlight, "highlight") \
    X(Chcbpat, "chcbpat") \
    /* paragraph formatting */ \
    X(Pard, "pard") \
    X(Ql, "ql") \
    X(Qr, "qr") \
    X(Qc, "qc") \
    X(Qj, "qj") \
    X(Qd, "qd") \
    X(Li, "li") \
    X(Lin, "lin") \
    X(Ri, "ri") \
    X(Rin, "rin") \
    X(Fi, "fi") \
    X(Sb, "sb") \
    X(Sa, "sa") \
    X(Sl, "sl") \
    X(Slmult, "slmult") \
    X(Tx, "tx") \
    X(Tqr, "tqr") \
    X(Tqc, "tqc") \
    X(Tqdec, "tqdec")
// clang-format on

enum class Kw : std::uint16_t {
    // Stands outside RTF_KEYWORDS because no spelling belongs to it, and comes first so that it
    // has the value 0, which is also what a value-initialised Kw holds. lookupKeyword returns it
    // for an empty name, for one longer than 32 characters and for a word without a row in the
    // list. Since the lookup table is built from the list alone, it has one entry fewer than this
    // enum has enumerators, so an enumerator's value is not an index into that table.
    Unknown,
// Keeps the id of each row and drops the spelling: X(Rtf, "rtf") becomes "Rtf," with the value 1,
// X(Ansi, "ansi") the value 2. The lookup table expands the same list into pairs of word and
// enumerator, so one new row extends both together. An id must be a valid C++ identifier, which is
// why "private" is listed as PrivateDest. A repeated id fails to compile, but a repeated word does
// not: the table then holds two equal entries, and which one a lookup finds is left to the sort.
#define RTF_KEYWORD_ENUM(id, word) id,
    // Values follow row order, so inserting or moving a row renumbers those after it; code should
    // rely on the names, not on stored numbers. Lookup does not depend on the order, as the table
    // is sorted separately. Inside the list each row but the last needs its trailing backslash,
    // and the section headings must remain block comments: lines are joined before comments are
    // removed, so a double-slash comment would swallow every row below it. The comma after the
    // last enumerator is allowed. The 16-bit type leaves room for 65535 words beside Unknown.
    RTF_KEYWORDS(RTF_KEYWORD_ENUM)
#undef RTF_KEYWORD_ENUM
};

// The keyword for a control word's letters, Kw::Unknown for words we do not act on.
Kw lookupKeyword(QByteArrayView name);

} // namespace rtf
