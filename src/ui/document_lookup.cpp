// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

namespace {

// Builds the ordered list of help folders and looks a document up in it. documentFolders passes
// each candidate through addFolder, which cleans the path and drops repeats, so the order of those
// calls is the search order. findDocument builds the list afresh on each call and stops at the
// first folder that holds the file. The folders it went through travel back with the result, ready
// for missingDocumentText to name.
void addFolder(QStringList& folders, const QString& folder, bool evenIfMissing = false) {
    // QDir takes an empty path for the current directory, which would let that folder in
    // unchecked.
    if (folder.isEmpty()) return;
    // Cleaned before the comparison, so that /usr/bin/../share/vantor/help and
    // /usr/share/vantor/help count as one folder.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (folders.contains(clean)) return;
    if (evenIfMissing || QFileInfo(clean).isDir()) folders << clean;
}

bool holdsEveryDocument(const QString& folder) {
    const QDir dir(folder);
    for (const char* name : programDocuments())
        if (!QFileInfo(dir.filePath(QLatin1String(name))).isFile()) return false;
    return true;
}

} // namespace

const std::vector<const char*>& programDocuments() {
    static const std::vector<const char*> names = {
        "EarthSun.rtf",   "Energy.rtf",       "GeoOrbit.rtf",        "Help(20).rtf",
        "Help(21).rtf",   "Help(22).rtf",     "Help(23).rtf",        "Help(31).rtf",
        "Help(32).rtf",   "Introduction.rtf", "KeplersLaws.rtf",     "MainDisplay.rtf",
        "Manoeuvres.rtf", "Molniya.rtf",      "OrbitParameters.rtf", "OrbitPosition.rtf",
        "OrbitShape.rtf", "SunSynch.rtf",     "Terminology.rtf"};
    return names;
}

QStringList documentFolders() {
    QStringList folders;
    const QString chosen = qEnvironmentVariable("VANTOR_HELP_DIR");
    if (!chosen.isEmpty()) {
        // Listed even when missing, so that the message about a document not found names the
        // folder the user chose.
        addFolder(folders, chosen, true);
        return folders;
    }
    // applicationDirPath needs the application object; without one this folder is left out.
    if (QCoreApplication::instance())
        addFolder(folders,
                  QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantor/help"));
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFolder(folders, data + QStringLiteral("/vantor/help"));
#ifdef VANTOR_SOURCE_HELP_DIR
    addFolder(folders, QStringLiteral(VANTOR_SOURCE_HELP_DIR));
#endif
    // The folder the program was started from counts only as a copy of the whole help: a lone
    // file there that merely bears a document's name (a download) is never shown.
    if (holdsEveryDocument(QDir::currentPath())) addFolder(folders, QDir::currentPath());
    return folders;
}

DocumentLocation findDocument(const QString& name) {
    DocumentLocation found;
    if (name.isEmpty()) {
        found.searched = documentFolders();
        return found;
    }
    for (const QString& folder : documentFolders()) {
        // Noted before the test, so after a hit the list ends with the folder that held the file.
        found.searched << folder;
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            found.path = QDir::cleanPath(path);
            return found;
        }
    }
    return found;
}

QString missingDocumentText(const QString& name, const QStringList& searched) {
    // Both values go in with one arg call: a name that itself contains %2 is not substituted
    // again.
    return QStringLiteral("The document \u201C%1\u201D was not found in %2.")
        .arg(name, searched.join(QStringLiteral(", ")));
}

QString unreadableDocumentText(const QString& name, const QString& path) {
    return QStringLiteral("The document \u201C%1\u201D could not be read from %2.").arg(name, path);
}
