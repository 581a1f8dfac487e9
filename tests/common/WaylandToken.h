#pragma once

// An activation token (xdg-activation-v1) asked of a compositor, as a
// launcher asks for one for the program it starts. A few messages of the
// Wayland wire protocol, written out here: the client library's headers
// and the protocol's generated code are not needed for so little.

#include <QByteArray>
#include <QString>

namespace brixolan::test {

class WaylandToken {
public:
    ~WaylandToken();
    // The token, from the compositor at `socket`; empty, saying why, where
    // it has none to give. The connection stays open for the object's life:
    // a token may go with the client that asked for it.
    QByteArray ask(const QString& socket, QString& why);

private:
    bool send(const QByteArray& message);
    // The next event, false at the end of the connection.
    bool next(quint32& object, quint16& opcode, QByteArray& arguments);
    int m_fd = -1;
    QByteArray m_input;
};

} // namespace brixolan::test
