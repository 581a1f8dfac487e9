#pragma once

// The current row run again in a child whose temporary folder is one of
// this process's, kept after the child has ended: the program ends under
// it, and its game is read here from what it left there.

#include "AsNobody.h"
#include "core/storage/DataFolderNames.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace brixolan::test {

class ChildInAFolder {
public:
    ChildRun run() {
        if (!m_place.isValid()) return {ChildRun::Unavailable, m_place.errorString()};
        ChildSetup setup;
        setup.environment.insert(QStringLiteral("TMPDIR"), m_place.path());
        return runCurrentRowInChild(setup);
    }

    // The child's preferences file, written or not, in the data folder it
    // made under its temporary folder; empty where it made none.
    QString prefs() const {
        QDirIterator data(m_place.path(), {DataFolderName()}, QDir::Dirs, QDirIterator::Subdirectories);
        return data.hasNext() ? QDir(data.next()).filePath(QLatin1String(kPrefsFileName)) : QString();
    }

private:
    QTemporaryDir m_place;
};

} // namespace brixolan::test
