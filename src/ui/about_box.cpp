// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"
#include "ui/design_units.h"

#include "ui/icons.h"
#include "ui/link_label.h"
#include "ui/system_info.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#ifndef VANTOR_VERSION_MAJOR
// Fallback values for a build that does not define its own. The three version numbers hang on the
// MAJOR test alone, so a build that defines MAJOR has to define MINOR and PATCH too.
#define VANTOR_VERSION_MAJOR 0
#define VANTOR_VERSION_MINOR 0
#define VANTOR_VERSION_PATCH 0
#endif
#ifndef VANTOR_DESCRIPTION
#define VANTOR_DESCRIPTION ""
#endif
#ifndef VANTOR_NOTICE
#define VANTOR_NOTICE ""
#endif
#ifndef VANTOR_WEBSITE
#define VANTOR_WEBSITE ""
#endif
#ifndef VANTOR_CONTACT
#define VANTOR_CONTACT ""
#endif

namespace {

// Builds the About dialog at fixed positions and fills it from the build's macros. The constructor
// sets the replaceable system-information hooks, creates the widgets, connects their signals and
// ends with Form_Load(), which writes the title, version and notice. The links go to the desktop's
// handlers, while the system-information button runs the hooks and falls back to a message box.
const QString kTitle = QStringLiteral("Vantor");

// The etched separator: a grey line with a white line one pixel below and to the right.
class EtchedLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Needs a widget two pixels high: grey fills row 0 and white row 1.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
        p.fillRect(1, 1, width() - 1, 1, QColor(255, 255, 255));
    }
};

} // namespace

QString AboutBox::versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(VANTOR_VERSION_MAJOR)
        .arg(VANTOR_VERSION_MINOR)
        .arg(VANTOR_VERSION_PATCH);
}

QString AboutBox::disclaimerText() {
    // The notice and the address sit on two lines; a label shows one line break, where a
    // carriage return after it would only add a stray glyph.
    return QStringLiteral("\u00A9") + QString::fromUtf8(VANTOR_NOTICE) + QLatin1Char('\n') +
           QString::fromUtf8(VANTOR_WEBSITE);
}

QString AboutBox::websiteUrl() {
    return QString::fromUtf8(VANTOR_WEBSITE);
}
QString AboutBox::contactUrl() {
    return QStringLiteral("mailto:") + QString::fromUtf8(VANTOR_CONTACT);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowIcon(vantorIcon());
    setFont(calibri(9));
    setSizeGripEnabled(false);
    setFixedSize(tw(5730), tw(3555));
    // The box deletes itself when closed, so it must be created with new, and a pointer to it is
    // dead after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // The hooks are read when StartSysInfo() runs, not here, so they can be replaced once the box
    // is built.
    locateSysInfo = systemInfoProgram;
    startSysInfo = startSystemInfoProgram;
    showMessage = [](QMessageBox& box) { box.exec(); };

    // The dialog owns the label. Plain text keeps markup characters in the build's strings from
    // being read as rich text.
    auto label = [this](const char* name, QRect r, const QFont& font) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setFont(font);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto link = [this](const char* name, QRect r, const QString& text) {
        auto* l = new LinkLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setLinkLook();
        return l;
    };

    picIcon = new QLabel(this);
    picIcon->setTextFormat(Qt::PlainText);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipRect(240, 240, 540, 540));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(vantorIcon().pixmap(32, 32));

    lblTitle = label("lblTitle", twipRect(1050, 240, 3885, 480), calibri(12, true));
    lblVersion = label("lblVersion", twipRect(1050, 780, 3885, 225), calibri(9.75));
    lblDescription = label("lblDescription", twipRect(1050, 1125, 4125, 330), calibri(9.75, true));
    {
        // One line: a description set longer than the label is cut with an ellipsis and shown
        // whole in the tool tip.
        const QString text = QString::fromUtf8(VANTOR_DESCRIPTION);
        // Measured after label() has set the font and geometry, since the cut depends on both.
        const QFontMetrics fm(lblDescription->font());
        const QString line = fm.elidedText(text, Qt::ElideRight, lblDescription->width());
        lblDescription->setText(line);
        if (line != text) lblDescription->setToolTip(text);
    }
    LblWebsite = link("LblWebsite", twipRect(1080, 1680, 3975, 255),
                      QStringLiteral("Website:  ") + QString::fromUtf8(VANTOR_WEBSITE));
    Label1 = link("Label1", twipRect(1080, 2040, 4095, 255),
                  QStringLiteral("Contact:  ") + QString::fromUtf8(VANTOR_CONTACT));
    connect(LblWebsite, &LinkLabel::clicked, this, &AboutBox::LblWebsite_Click);
    connect(Label1, &LinkLabel::clicked, this, &AboutBox::Label1_Click);

    // Grey from (90, 2445) to (5654, 2445), white from (105, 2460) to (5654, 2460) twips.
    Line1 = new EtchedLine(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // Both ends are converted to pixels before subtracting, and the 1 counts the last pixel: ends
    // at pixels 6 and 376 would give a width of 371.
    Line1->setGeometry(tw(90), tw(2445), tw(5654) - tw(90) + 1, 2);

    lblDisclaimer = label("lblDisclaimer", twipRect(255, 2625, 3870, 825), calibri(9.75));
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipRect(4245, 2625, 1260, 345));
    // Enter presses OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &AboutBox::cmdOK_Click);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twipRect(4260, 3075, 1245, 345));
    // A dialog's push buttons are auto-default, so this one would take Enter from OK while it has
    // the focus. Space still presses it.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::cmdSysInfo_Click);

    // Comes last because it writes to labels created above.
    Form_Load();
}

// Sets texts and nothing else, so running it again by name is harmless to the layout and
// connections.
void AboutBox::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + kTitle);
    lblVersion->setText(versionText());
    lblTitle->setText(kTitle);
    lblDisclaimer->setText(disclaimerText());
}

// Escape is QDialog's reject(), which closes the box the same way.
void AboutBox::cmdOK_Click() {
    // With WA_DeleteOnClose set, this also schedules the box's deletion.
    close();
}

void AboutBox::cmdSysInfo_Click() {
    StartSysInfo();
}

// The desktop's default handlers; a link that cannot be opened fails silently.
void AboutBox::LblWebsite_Click() {
    QDesktopServices::openUrl(QUrl(websiteUrl()));
}
void AboutBox::Label1_Click() {
    QDesktopServices::openUrl(QUrl(contactUrl()));
}

// Tries to find the program, then to start it. An empty hook, an empty path or a start that
// returns false leads to the message.
void AboutBox::StartSysInfo() {
    const QString program = locateSysInfo ? locateSysInfo() : QString();
    if (!program.isEmpty() && startSysInfo && startSysInfo(program)) return;
    QMessageBox box(QMessageBox::NoIcon, kTitle,
                    QStringLiteral("System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgSysInfoUnavailable"));
    box.setTextFormat(Qt::PlainText);
    // The message box lives on this stack frame, so a replacement hook must finish with the
    // reference before it returns.
    if (showMessage) showMessage(box);
}
