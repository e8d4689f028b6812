#pragma once

#include <QString>
#include <QStringList>

// Where the program finds a document named by a bare file name ("Help(20).rtf"), so that it
// shows its help however it was started: from help/, from a desktop menu in the home folder, or
// installed under any prefix.
//
// The folders, in the order they are searched:
//   1. the current directory;
//   2. the folder named by the environment variable VANTOR_HELP_DIR when it is set and not
//      empty, which then stands in for 3 and 4;
//   3. the installed data folder: <executable>/../share/vantor/help, then vantor/help in each of
//      the desktop's data folders (XDG_DATA_HOME, XDG_DATA_DIRS);
//   4. the source tree's help/ folder beside the build.
// Folders that do not exist are left out, except the current directory; a folder reached twice
// is searched once.
QStringList documentFolders();

struct DocumentLocation {
    QString path;         // absolute path of the first file found; empty when none holds it
    QStringList searched; // the folders looked in, in order
};
DocumentLocation findDocument(const QString& name);

// The sentence a pane shows in place of a document that none of the folders holds, and in place
// of one that was found but could not be read.
QString missingDocumentText(const QString& name, const QStringList& searched);
QString unreadableDocumentText(const QString& name, const QString& path);
