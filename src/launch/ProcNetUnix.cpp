#include "launch/ProcNetUnix.h"

#include <QFile>
#include <QList>

namespace brixolan::ProcNetUnix {

bool listenedAt(const QByteArray& path) {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly)) return true;
    const QByteArray table = sockets.readAll();
    // Num RefCount Protocol Flags Type St Inode Path; __SO_ACCEPTCON in Flags.
    constexpr uint kAcceptConnections = 0x10000;
    for (const QByteArray& line : table.split('\n')) {
        // Seven fields, then one space and the path, which may hold spaces.
        QList<QByteArray> fields;
        qsizetype at = 0;
        while (fields.size() < 7 && at < line.size()) {
            while (at < line.size() && line[at] == ' ')
                ++at;
            const qsizetype start = at;
            while (at < line.size() && line[at] != ' ')
                ++at;
            fields << line.mid(start, at - start);
        }
        if (fields.size() < 7 || !(fields[3].toUInt(nullptr, 16) & kAcceptConnections)) continue;
        if (line.mid(at + 1) == path) return true;
    }
    return false;
}

} // namespace brixolan::ProcNetUnix
