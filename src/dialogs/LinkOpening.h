#pragma once

// Every link of the game (the help box's FAQ, the about box's addresses, the
// update check's pages) opens through here: handed to the desktop, and when
// no program could open it, said to the player in a box that shows the
// address, to copy.

#include <QUrl>

class QTimer;

namespace brixolan::LinkOpening {

void open(const QUrl& url);

// A failure told while a piece is carried waits for the board: this timer
// looks again (its action below).
QTimer* RetryTimer();
void RetryTimer_Action();

} // namespace brixolan::LinkOpening
