/*
 * Reads and writes the hand-over message. `parse` checks the greeting, then walks the NUL-ended
 * fields, putting token fields into `token` and other fields into `documents` until an empty field
 * ends the message. `build` writes the greeting and token fields, keeps the documents that fit,
 * then drops them from the front until the count and size bounds hold.
 */
#include "launch/HandOverMessage.h"

#include "core/storage/RawPaths.h"

namespace brixolan::HandOverMessage {

bool parse(const QByteArray& bytes, QStringList& documents, LaunchToken& token) {
    if (!bytes.startsWith(kGreeting)) return false;
    documents.clear();
    token = {};
    qsizetype at = kGreeting.size();
    for (;;) {
        const qsizetype end = bytes.indexOf('\0', at);
        // No NUL yet: the message is not whole, so the caller reads more and tries again.
        if (end < 0) return false;
        if (end == at) return end + 1 == bytes.size(); // the last NUL ends it, nothing after
        const QByteArray path = bytes.mid(at, end - at);
        // A token beyond its bound is none.
        QByteArray* field = path.startsWith(kActivationField)  ? &token.activation
                            : path.startsWith(kStartupIdField) ? &token.startupId
                                                               : nullptr;
        if (field) {
            const QByteArray value = path.mid(path.indexOf('=') + 1);
            // A value over the bound is skipped without failing the message.
            if (value.size() <= LaunchToken::kMaxBytes) *field = value;
            at = end + 1;
            continue;
        }
        // A relative path, or a second document, makes the whole message invalid.
        if (!path.startsWith('/') || documents.size() >= kMaxDocuments) return false;
        documents << RawPaths::text(path);
        at = end + 1;
    }
}

QByteArray build(const QStringList& documents, const LaunchToken& token, QStringList* leftOut) {
    QByteArray head = kGreeting;
    // Taken from the environment within their bound, and without a NUL.
    if (!token.activation.isEmpty()) head += kActivationField + token.activation + '\0';
    if (!token.startupId.isEmpty()) head += kStartupIdField + token.startupId + '\0';
    QStringList kept;
    for (const QString& doc : documents) {
        const QByteArray path = RawPaths::bytes(doc);
        // The +2 counts this path's NUL and the closing NUL.
        if (path.startsWith('/') && !path.contains('\0') && head.size() + path.size() + 2 <= kMaxBytes)
            kept << doc;
        else if (leftOut)
            *leftOut << doc;
    }
    QList<QByteArray> paths;
    for (const QString& doc : std::as_const(kept))
        paths << RawPaths::bytes(doc);
    qint64 size = head.size() + 1;
    for (const QByteArray& path : std::as_const(paths))
        size += path.size() + 1;
    // With two kept documents and kMaxDocuments 1, the first is dropped into `leftOut` and the
    // last stays.
    while (!paths.isEmpty() && (paths.size() > kMaxDocuments || size > kMaxBytes)) {
        size -= paths.first().size() + 1;
        paths.removeFirst();
        if (leftOut) *leftOut << kept.takeFirst();
    }
    QByteArray message = head;
    for (const QByteArray& path : std::as_const(paths))
        message += path + '\0';
    message += '\0';
    return message;
}

} // namespace brixolan::HandOverMessage
