#include "launch/CopyRecord.h"

#include <QList>

namespace brixolan {

namespace {

const QByteArray kHeader = QByteArrayLiteral("brixolan-copy-1");
const QByteArray kEnd = QByteArrayLiteral("end");
constexpr int kMaxIndex = 3;
constexpr qsizetype kMaxPath = 4096;

} // namespace

// Lines: the header, the state, the first name percent-encoded (bytes of
// any kind, never a line end), the index, and a last line that says the
// record is whole (a reader may meet it half rewritten).
QByteArray CopyRecord::encode() const {
    return kHeader + '\n' + (state == State::Up ? "up" : "starting") + '\n' +
           firstName.toPercentEncoding("/") + '\n' + QByteArray::number(nameIndex) + '\n' + kEnd + '\n';
}

std::optional<CopyRecord> CopyRecord::parse(const QByteArray& bytes) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    const QList<QByteArray> lines = bytes.split('\n');
    // What follows the end line is the tail of a longer, older record.
    if (lines.size() < 6 || lines[0] != kHeader || lines[4] != kEnd) return std::nullopt;
    CopyRecord record;
    if (lines[1] == "up")
        record.state = State::Up;
    else if (lines[1] != "starting")
        return std::nullopt;
    record.firstName = QByteArray::fromPercentEncoding(lines[2]);
    if (!record.firstName.isEmpty() &&
        (!record.firstName.startsWith('/') || record.firstName.contains('\0') ||
         record.firstName.size() > kMaxPath))
        return std::nullopt;
    bool ok = false;
    record.nameIndex = lines[3].toInt(&ok);
    if (!ok || lines[3] != QByteArray::number(record.nameIndex) || record.nameIndex < 0 ||
        record.nameIndex > kMaxIndex)
        return std::nullopt;
    return record;
}

} // namespace brixolan
