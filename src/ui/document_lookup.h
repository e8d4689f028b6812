// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Where the program finds a document named by a bare file name ("Help(20).rtf"), so that it
// shows its help however it was started: from help/, from a desktop menu in the home folder, or
// installed under any prefix.
//
// The folders, in the order they are searched:
//   1. the folder named by the environment variable VANTOR_HELP_DIR when it is set and not
//      empty, which then stands in for all the others;
//   2. the installed data folder: <executable>/../share/vantor/help, then vantor/help in each of
//      the desktop's data folders (XDG_DATA_HOME, XDG_DATA_DIRS);
//   3. the source tree's help/ folder beside the build;
//   4. the current directory, only when it holds every one of the program's documents.
// Folders that do not exist are left out, except VANTOR_HELP_DIR; a folder reached twice is
// searched once.
QStringList documentFolders();

// The names of the documents the program shows (the files of help/).
const std::vector<const char*>& programDocuments();

struct DocumentLocation {
    QString path;         // absolute path of the first file found; empty when none holds it
    QStringList searched; // the folders looked in, in order
};
DocumentLocation findDocument(const QString& name);

// The sentence a pane shows in place of a document that none of the folders holds, and in place
// of one that was found but could not be read.
QString missingDocumentText(const QString& name, const QStringList& searched);
QString unreadableDocumentText(const QString& name, const QString& path);
