// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/code_page.h"

namespace rtf {

int codePageForCharset(int charset) {
    switch (charset) {
    case 2:
        return kSymbolCodePage;
    case 77:
        return kMacRomanCodePage;
    case 78:
        return 10001; // Mac Japanese
    case 79:
        return 10003; // Mac Korean
    case 80:
        return 10008; // Mac simplified Chinese
    case 81:
        return 10002; // Mac traditional Chinese
    case 83:
        return 10005; // Mac Hebrew
    case 84:
        return 10004; // Mac Arabic
    case 85:
        return 10006; // Mac Greek
    case 86:
        return 10081; // Mac Turkish
    case 87:
        return 10021; // Mac Thai
    case 88:
        return 10029; // Mac Central European
    case 89:
        return 10007; // Mac Cyrillic
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
    case 179:
    case 180:
    case 181:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0; // 0 ANSI, 1 default and the rest: the document's code page
    }
}

CodePageDecoder::CodePageDecoder() = default;
CodePageDecoder::~CodePageDecoder() = default;

QStringDecoder* CodePageDecoder::multiByteDecoder(int codePage) {
    auto found = decoders_.find(codePage);
    if (found != decoders_.end()) return found->second.get();
    std::unique_ptr<QStringDecoder> decoder;
    if (codePage == kUtf8CodePage) {
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Utf8,
                                                   QStringConverter::Flag::Stateless);
    } else {
        // Qt reaches the legacy code pages through ICU under these names where it was built
        // with ICU; without it none is valid and the caller falls back to 1252.
        const QByteArray number = QByteArray::number(codePage);
        for (const QByteArray& name : {"windows-" + number, "cp" + number, "ibm-" + number}) {
            auto candidate = std::make_unique<QStringDecoder>(name.constData(),
                                                              QStringConverter::Flag::Stateless);
            if (candidate->isValid()) {
                decoder = std::move(candidate);
                break;
            }
        }
    }
    QStringDecoder* result = decoder.get();
    decoders_.emplace(codePage, std::move(decoder));
    return result;
}

void CodePageDecoder::decode(int codePage, QByteArrayView bytes, QString& out) {
    if (bytes.isEmpty()) return;
    if (codePage == kSymbolCodePage) {
        for (char c : bytes)
            out += QChar(char16_t(0xF000 + static_cast<unsigned char>(c)));
        return;
    }
    const char16_t* table = singleByteTable(codePage);
    if (!table) {
        if (QStringDecoder* decoder = multiByteDecoder(codePage)) {
            out += decoder->decode(bytes);
            decoder->resetState();
            return;
        }
        table = singleByteTable(1252);
    }
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += QChar(b < 0x80 ? char16_t(b) : table[b - 0x80]);
    }
}

} // namespace rtf
