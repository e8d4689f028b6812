// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class LinkLabel;
class QLabel;
class QMessageBox;
class QPushButton;

// The About box "frmAbout": the program's title, version, description and notice, a website and
// a contact link, OK and "System Info...". A fixed-size top-level window, shown modeless.
// Every handler is a public slot so that it can be invoked by name.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // "Version 1.0.0": the build's three version numbers.
    static QString versionText();
    // The notice: "©", the notice text, a line break, the website address.
    static QString disclaimerText();
    static QString websiteUrl();
    static QString contactUrl(); // "mailto:" + the contact address

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    LinkLabel* LblWebsite = nullptr;
    LinkLabel* Label1 = nullptr;
    QWidget* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // How StartSysInfo finds, starts and reports; tests replace these to stay off the real
    // system and to look at the message box without it blocking.
    std::function<QString()> locateSysInfo;
    std::function<bool(const QString&)> startSysInfo;
    std::function<void(QMessageBox&)> showMessage;

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void LblWebsite_Click();
    void Label1_Click();
    void StartSysInfo();
};
