// libFuzzer target for the RTF reader: any bytes must read into a document, and that document
// must lay out, without a crash, a hang or a sanitizer report. Built and run by ./fuzz.sh.

#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts and images need a GUI application; the offscreen platform needs no display. Qt's
    // warnings about broken pictures and odd fonts would drown the fuzzer's own output.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "rtf_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    rtf::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), document);
    // As the help pane does: a fixed width, then the whole layout.
    document.setTextWidth(400);
    document.documentLayout()->documentSize();
    return 0;
}
