#pragma once

// The small floating control window: shows, while the current row is being
// composed, the key pegs it would get.

#include <QImage>
#include <QWidget>

namespace brixolan {

class WinControle : public QWidget {
    Q_OBJECT
public:
    explicit WinControle(QWidget* parent = nullptr);
    ~WinControle() override;

    // The open control window, nullptr when there is none. Never creates one.
    static WinControle* current();

    // The picture the game draws the row and its pegs into; shown by paintEvent.
    QImage BufferWCtrl;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brixolan
