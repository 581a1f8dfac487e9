#pragma once

// A row of picture segments of which exactly one is selected, as the colour
// choices of the preferences window need. Qt has no segmented control: the
// segments share the widget's width and each draws its icon centred, at the
// icon's own size, from the representation that suits the screen.

#include "util/Picture.h"

#include <QList>
#include <QWidget>

namespace brixolan {

class SegmentedButton : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget* parent = nullptr);

    // Adds a segment with that icon; segments are indexed in the order added.
    void addSegment(const Picture& icon);
    int segmentCount() const { return int(m_icons.size()); }
    // Out-of-range indexes are ignored.
    void setIcon(int index, const Picture& icon);
    Picture icon(int index) const;
    // -1 when none is selected.
    int selectedIndex() const { return m_selected; }
    // Selects that segment; an index outside the segments selects none.
    void setSelectedIndex(int index);
    // The segment's rectangle in the widget; the segments fill its width.
    QRect segmentRect(int index) const;

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QList<Picture> m_icons;
    int m_selected = -1;
};

} // namespace brixolan
